#include <engine/animation/AnimationSystem.h>

#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <map>
#include <vector>

namespace {

struct SystemState {
    int systemId = -1;
    std::map<InstanceId, IAnimated*> tracked;
    /// The ids being moved this frame, kept so that frames do not allocate.
    std::vector<InstanceId> advancing;
};

SystemState& State() {
    static StaticSlot<SystemState> state("AnimationSystem", [](SystemState& old) {
        if (old.systemId >= 0) World::RemoveSystem(old.systemId);
    });
    return *state;
}

}  // namespace

void AnimationSystem::Track(InstanceId id, IAnimated* animated) {
    SystemState& s = State();
    s.tracked[id] = animated;
    if (s.systemId < 0) {
        s.systemId = World::AddSystem(
            FramePhase::Animation, 0, [] { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }, "Animation");
    }
}

void AnimationSystem::Untrack(InstanceId id) { State().tracked.erase(id); }

int AnimationSystem::trackedCount() { return static_cast<int>(State().tracked.size()); }

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    SystemState& s = State();
    // A copy of the ids: a clip event may enable, disable or destroy components.
    std::vector<InstanceId>& ids = s.advancing;
    ids.clear();
    for (const auto& [id, animated] : s.tracked) ids.push_back(id);
    for (InstanceId id : ids) {
        auto it = s.tracked.find(id);
        if (it == s.tracked.end()) continue;
        it->second->AdvanceAnimation(scaledDelta, unscaledDelta);
    }
}
