#include <engine/animation/AnimationSystem.h>

#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <algorithm>
#include <vector>

namespace {

struct Tracked {
    InstanceId id = 0;
    IAnimated* animated = nullptr;  // null: untracked while a frame runs, dropped after it
};

// The tracked components in id order, in one dense list walked by index. While
// a frame runs the list keeps its shape: an untracked entry is only emptied
// (a component tracked again before its turn is moved after all, as before),
// and one tracked for the first time waits in `arrived` until the frame ends.
struct SystemState {
    int systemId = -1;
    std::vector<Tracked> tracked;
    std::vector<Tracked> arrived;
    int advancing = 0;  // frames running (a clip event could run one inside another)
    bool holes = false;
};

SystemState& State() {
    static StaticSlot<SystemState> state("AnimationSystem", [](SystemState& old) {
        if (old.systemId >= 0) World::RemoveSystem(old.systemId);
    });
    return *state;
}

std::vector<Tracked>::iterator At(std::vector<Tracked>& list, InstanceId id) {
    return std::lower_bound(list.begin(), list.end(), id, [](const Tracked& t, InstanceId key) { return t.id < key; });
}

void Insert(std::vector<Tracked>& list, Tracked entry) {
    auto at = At(list, entry.id);
    if (at != list.end() && at->id == entry.id) at->animated = entry.animated;
    else list.insert(at, entry);
}

// After the last frame running: drops emptied entries and files the new ones.
void Settle(SystemState& s) {
    if (s.holes) {
        std::erase_if(s.tracked, [](const Tracked& t) { return t.animated == nullptr; });
        s.holes = false;
    }
    for (const Tracked& entry : s.arrived) Insert(s.tracked, entry);
    s.arrived.clear();
}

}  // namespace

void AnimationSystem::Track(InstanceId id, IAnimated* animated) {
    SystemState& s = State();
    auto at = At(s.tracked, id);
    if (at != s.tracked.end() && at->id == id) {
        at->animated = animated;
    } else if (s.advancing > 0) {
        auto waiting = std::find_if(s.arrived.begin(), s.arrived.end(), [id](const Tracked& t) { return t.id == id; });
        if (waiting != s.arrived.end()) waiting->animated = animated;
        else s.arrived.push_back({id, animated});
    } else {
        s.tracked.insert(at, {id, animated});
    }
    if (s.systemId < 0) {
        s.systemId = World::AddSystem(
            FramePhase::Animation, 0, [] { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }, "Animation");
    }
}

void AnimationSystem::Untrack(InstanceId id) {
    SystemState& s = State();
    auto at = At(s.tracked, id);
    if (at != s.tracked.end() && at->id == id) {
        if (s.advancing > 0) {
            at->animated = nullptr;
            s.holes = true;
        } else {
            s.tracked.erase(at);
        }
        return;
    }
    std::erase_if(s.arrived, [id](const Tracked& t) { return t.id == id; });
}

int AnimationSystem::trackedCount() {
    const SystemState& s = State();
    const auto live = std::count_if(s.tracked.begin(), s.tracked.end(), [](const Tracked& t) { return t.animated != nullptr; });
    return static_cast<int>(live + static_cast<long>(s.arrived.size()));
}

void AnimationSystem::Advance(float scaledDelta, float unscaledDelta) {
    SystemState& s = State();
    // A clip event may enable, disable or destroy components: the list keeps
    // its shape until the frame is over (see SystemState).
    struct Running {
        SystemState& s;
        explicit Running(SystemState& state) : s(state) { ++s.advancing; }
        ~Running() {
            if (--s.advancing == 0) Settle(s);
        }
    } running(s);
    for (std::size_t i = 0; i < s.tracked.size(); ++i) {
        if (IAnimated* animated = s.tracked[i].animated) animated->AdvanceAnimation(scaledDelta, unscaledDelta);
    }
}
