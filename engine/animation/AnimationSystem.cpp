#include <engine/animation/AnimationSystem.h>

#include <engine/core/IdOrderedList.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

namespace {

struct SystemState {
    int systemId = -1;
    // A clip event may enable, disable or destroy components while a frame
    // runs: the list keeps its shape until the frame is over.
    IdOrderedList<IAnimated> tracked;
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
    s.tracked.Add(id, animated);
    if (s.systemId < 0) {
        s.systemId = World::AddSystem(
            FramePhase::Animation, 0, [] { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }, "Animation");
    }
}

void AnimationSystem::Untrack(InstanceId id) { State().tracked.Remove(id); }

int AnimationSystem::trackedCount() { return static_cast<int>(State().tracked.count()); }

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    State().tracked.ForEachFlagged(
        [scaledDelta, unscaledDelta](IAnimated* animated) { animated->AdvanceAnimation(scaledDelta, unscaledDelta); });
}
