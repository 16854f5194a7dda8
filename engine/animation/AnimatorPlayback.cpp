// The animator's state machine: binding a controller, moving layers, firing
// clip events and taking transitions.
#include <engine/animation/Animator.h>

#include <engine/animation/AnimatorController.h>
#include <engine/animation/AnimatorOverrideController.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/MethodRegistry.h>
#include <engine/core/Transform.h>
#include <engine/resources/Resources.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// A state without a clip still has a length, so its exit time means something.
constexpr float EMPTY_STATE_LENGTH = 1.0f;

// A missing clip counts as one second long, so for such a state normalized time and seconds are
// the same number.
float LengthOf(const AnimationClip* clip) { return clip != nullptr ? clip->length : EMPTY_STATE_LENGTH; }

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

RuntimeAnimatorController* Animator::runtimeAnimatorController() const {
    if (_controller == nullptr && !_controllerPath.empty()) {
        _controller = Resources::Load<RuntimeAnimatorController>(_controllerPath);
    }
    return _controller;
}

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    _controller = controller;
    // Clearing the path makes a null controller really unbind the animator; otherwise the next
    // lookup would load the old one again.
    _controllerPath.clear();
    Rebind();
}

void Animator::SetControllerPath(std::string path) {
    _controllerPath = std::move(path);
    // The cached controller has to go before Rebind, or the lookup would return it and never read
    // the new path.
    _controller = nullptr;
    Rebind();
}

std::vector<const AnimationClip*> Animator::animationClips() const {
    const RuntimeAnimatorController* controller = runtimeAnimatorController();
    return controller != nullptr ? controller->animationClips() : std::vector<const AnimationClip*>{};
}

// Binds at most once until Rebind clears the flag. The flag is set before any work, so a refused
// controller logs its error once instead of on every update, and the animator stays unbound until
// the next Rebind.
const AnimatorController* Animator::Machine() {
    if (_bindTried) return _bound;
    _bindTried = true;
    // Tells a Step or FireEvents still running further up the stack that the layers it was working
    // on are gone.
    ++_generation;
    _bound = nullptr;
    _layers.clear();
    const RuntimeAnimatorController* controller = runtimeAnimatorController();
    if (controller == nullptr) {
        _pose.Release();
        return nullptr;
    }
    const AnimatorController* machine = controller->stateMachine();
    if (machine == nullptr || !machine->valid()) {
        _pose.Release();
        Logger::Log(LogType::Error,
                    "Animator '" + name() + "': controller \"" + controller->name() + "\" is refused: " +
                        (machine == nullptr ? std::string("it has no base controller") : machine->error()),
                    this);
        return nullptr;
    }
    // Set ahead of StartLayers, which finds the default states and their clips through it.
    _bound = machine;
    const std::vector<const AnimationClip*> clips = controller->animationClips();
    _pose.Bind(*transform(), clips, this);
    AdoptDeclaredParameters(*machine);
    StartLayers();
    return _bound;
}

void Animator::AdoptDeclaredParameters(const AnimatorController& machine) {
    for (const AnimatorParameterRecord& declared : machine.parameters()) {
        // A parameter already stored under this hash is left alone, so a value set earlier or kept
        // from the previous binding wins over the declared default.
        auto [at, inserted] = _parameters.try_emplace(StringToHash(declared.name));
        if (!inserted) continue;
        at->second.name = declared.name;
        at->second.type = declared.type;
        // A trigger starts unset whatever default it declares, so binding alone cannot take a
        // transition that waits for it.
        at->second.value = declared.type == ParameterType::Trigger ? 0.0f : declared.value;
        at->second.intValue = declared.intValue;
    }
}

void Animator::StartLayers() {
    _layers.assign(_bound != nullptr ? _bound->layers().size() : 0, LayerPlayback{});
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Enter(_layers[i].current, _bound->layers()[i].defaultIndex, 0.0f, static_cast<int>(i));
    }
}

// Puts each layer back in its default state at time 0. Parameters are not cleared, so their values
// carry over to the new binding.
void Animator::Rebind() {
    _bindTried = false;
    Machine();
}

// Enabling again restarts the state machine; it does not resume the state that was playing when
// the animator was disabled.
void Animator::OnEnable() {
    Rebind();
    AnimationSystem::Track(GetInstanceID(), this);
}

void Animator::OnDisable() { AnimationSystem::Untrack(GetInstanceID()); }

// The layer must be in range, as only the state is checked. Null stands both for no state and for
// a state without a clip.
const AnimationClip* Animator::ClipOf(int layer, int state) const {
    if (_bound == nullptr || state < 0) return nullptr;
    const int clip = _bound->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].clipIndex;
    if (clip < 0) return nullptr;
    if (_controller == nullptr) return &_bound->clips()[static_cast<std::size_t>(clip)];
    // Asked for on each call rather than kept from binding, so an override set during play takes
    // effect without a Rebind.
    return _controller->ResolvedClips(*_bound)[static_cast<std::size_t>(clip)];
}

float Animator::StateSpeed(const AnimatorState& state) const {
    // The two factors multiply: speed 2 with a parameter at 0.5 plays at 1, and a parameter at 0
    // holds the state still.
    return state.speedParameterId != 0 ? state.speed * GetFloat(state.speedParameterId) : state.speed;
}

void Animator::Enter(Playing& playing, int state, float normalizedTime, int layer) {
    playing.state = state;
    // Time is kept in seconds, so entering a 2-second clip at 0.25 starts it at 0.5.
    playing.time = static_cast<double>(normalizedTime) * LengthOf(ClipOf(layer, state));
    playing.fresh = true;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& playing) const {
    AnimatorStateInfo info;
    if (_bound == nullptr || layer < 0 || layer >= layerCount() || playing.state < 0) return info;
    const AnimatorState& s = _bound->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    const AnimationClip* clip = ClipOf(layer, playing.state);
    info.shortNameHash = s.nameHash;
    info.length = LengthOf(clip);
    // The time is not wrapped for loops: 5 seconds into a looping 2-second clip gives 2.5, halfway
    // through the third pass. A clip of zero length reports 0 instead of dividing by it.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(playing.time / info.length) : 0.0f;
    info.speed = StateSpeed(s);
    info.loop = clip != nullptr && clip->loop;
    return info;
}

// The same figure InfoOf reports, without filling in the rest; Step and EvaluateTransitions need
// nothing more.
float Animator::NormalizedTimeOf(int layer, const Playing& playing) const {
    if (_bound == nullptr || layer < 0 || layer >= layerCount() || playing.state < 0) return 0.0f;
    const float length = LengthOf(ClipOf(layer, playing.state));
    return length > 0.0f ? static_cast<float>(playing.time / length) : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    // Outside a transition the next state is negative, and InfoOf then answers a default info.
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<std::size_t>(layer)].next.state >= 0;
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    return Play(StringToHash(stateName), layer, normalizedTime);
}

bool Animator::Play(int hash, int layer, float normalizedTime) {
    // Binds first when needed, so a state can be played before the first update.
    const AnimatorController* machine = Machine();
    int state = machine != nullptr && layer >= 0 && layer < layerCount()
                    ? machine->layers()[static_cast<std::size_t>(layer)].FindState(hash)
                    : -1;
    if (state < 0) {
        Logger::Log(LogType::Warning,
                    "Animator '" + name() + "': no state \"" + NameOfHash(hash) + "\" in layer " + std::to_string(layer),
                    this);
        return false;
    }
    LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    // Drops a transition in progress; otherwise the following steps would finish it and replace
    // the state entered here.
    playback.next = Playing{};
    Enter(playback.current, state, normalizedTime, layer);
    // When a clip event makes this call, the Step that sent the event stops, so the state just
    // entered is not moved on in the same frame.
    ++_generation;
    return true;
}

void Animator::AdvanceAnimation(float scaledDelta, float unscaledDelta) {
    Update(_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
}

void Animator::Update(float deltaTime) {
    if (Machine() == nullptr) return;
    Step(deltaTime * _speed);
    // Runs even when an event cut the step short, and so shows what that event started. Pose
    // checks the binding again because the event may have removed it.
    Pose();
}

void Animator::Pose() {
    if (_pose.empty() || _bound == nullptr) return;
    _pose.Begin();
    for (int layer = 0; layer < layerCount(); ++layer) {
        const LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
        if (playback.current.state < 0) continue;
        const AnimationClip* source = ClipOf(layer, playback.current.state);
        const AnimationClip* destination = playback.next.state >= 0 ? ClipOf(layer, playback.next.state) : nullptr;
        // The share of the blend done: 0.1 of 0.4 seconds gives 0.25. The test avoids dividing by
        // a zero duration.
        const float progress =
            playback.transitionDuration > 0.0f ? playback.transitionElapsed / playback.transitionDuration : 0.0f;
        _pose.Apply(source, playback.current.time, destination, playback.next.time, progress);
    }
    _pose.Write();
}

void Animator::Step(float delta) {
    // A clip event may play, rebind or swap the controller; the frame of this
    // animator ends there rather than move states it no longer holds.
    const int generation = _generation;
    for (int layer = 0; layer < layerCount(); ++layer) {
        LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
        // Has to be read before Advance moves the state: a looping exit time is found by comparing
        // the positions before and after the move.
        const double before = NormalizedTimeOf(layer, playback.current);
        Advance(layer, playback.current, delta);
        // Comes before any further use of playback, since a rebind clears the layers that this
        // reference points into.
        if (_generation != generation) return;
        // While blending, both states move and no transition is evaluated, so a parameter change
        // cannot interrupt the blend; Play can.
        if (playback.next.state >= 0) {
            Advance(layer, playback.next, delta);
            if (_generation != generation) return;
            // The absolute value lets a transition finish during backward play too. Only the
            // animator's speed scales it, not the states' own: at steps of 0.1 a 0.25-second blend
            // ends on the third.
            playback.transitionElapsed += std::fabs(delta);
            if (playback.transitionElapsed >= playback.transitionDuration) {
                // The destination keeps the time it reached while blending, so its clip continues
                // without a jump. Its own transitions are first considered in the next step.
                playback.current = playback.next;
                playback.next = Playing{};
            }
            continue;
        }
        EvaluateTransitions(layer, before);
    }
}

void Animator::Advance(int layer, Playing& playing, float delta) {
    if (playing.state < 0) return;
    const AnimatorState& s = _bound->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playing.state)];
    const double step = static_cast<double>(delta) * StateSpeed(s);
    // Returning before fresh is cleared keeps an event at the start pending while the state is
    // held at speed 0.
    if (step == 0.0) return;
    const double from = playing.time;
    const bool fresh = playing.fresh;
    // Moved before any event fires, so a called method that asks for the state sees the new time.
    // The events come last because they may clear the layer that holds playing, which must not be
    // touched after them.
    playing.time += step;
    playing.fresh = false;
    const AnimationClip* clip = ClipOf(layer, playing.state);
    // Events play forwards only; a clip run backwards passes none.
    if (clip != nullptr && step > 0.0 && !clip->events.empty()) {
        // An event at the state's very start is still ahead of a fresh state.
        FireEvents(*clip, fresh ? std::nextafter(from, -1.0) : from, from + step);
    }
}

// Works on unwrapped times, each event being placed at pass * length + its time. With a length of
// 2, a move from 1.75 to 2.25 covers passes 0 and 1, so an event at 0.125 is tested at 0.125 and
// at 2.125, and fires for the second.
void Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    // Each pass over the clip fires the events in (from, to] once; a looping
    // clip repeats them every length, so a frame across the seam fires the
    // end of one pass and the start of the next.
    const double length = clip.length;
    const int generation = _generation;
    // A clip that does not loop has pass 0 alone, so its events do not come round again when time
    // runs past the end.
    long firstPass = 0;
    long lastPass = 0;
    if (clip.loop && length > 0.0) {
        // A fresh state may start just below zero; the clamp keeps that from counting as pass -1.
        firstPass = static_cast<long>(std::floor(std::max(0.0, from) / length));
        lastPass = static_cast<long>(std::floor(to / length));
    }
    // Most frames pass no event: they end here, before the copy below.
    bool any = false;
    for (long pass = firstPass; pass <= lastPass && !any; ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const double at = static_cast<double>(pass) * length + event.time;
            if (!(at <= from || at > to)) {
                any = true;
                break;
            }
        }
    }
    if (!any) return;
    // A copy: a method an event calls may replace the clip (an override set meanwhile).
    const std::vector<AnimationEvent> events = clip.events;
    // Events go out pass by pass and, within a pass, in the order the clip lists them, which is
    // not sorted by time here.
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : events) {
            const double at = static_cast<double>(pass) * length + event.time;
            if (at <= from || at > to) continue;
            // An exception from one method is logged here and does not keep the remaining events
            // from firing.
            try {
                MethodRegistry::Send(gameObject(), event.functionName, event.argument());
            } catch (...) {
                Logger::LogException(std::current_exception(), this);
            }
            // The method played another state or rebound the animator, so the remaining events
            // belong to playback that has ended.
            if (_generation != generation) return;
        }
    }
}

// All conditions must hold, and an empty list does, which leaves such a transition to its exit
// time alone. A parameter that is not found reads as 0 and false, so IfNot holds for it, and so
// does Less with a threshold of 1.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        const Parameter* p = Find(c.parameterId);
        const bool isInt = p != nullptr && p->type == ParameterType::Int;
        const float number = p == nullptr ? 0.0f : (isInt ? static_cast<float>(p->intValue) : p->value);
        // A Float or Int parameter is never a set flag, whatever its number: If fails on it and
        // IfNot holds.
        const bool flag = p != nullptr && (p->type == ParameterType::Bool || p->type == ParameterType::Trigger) && p->value != 0.0f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = flag; break;
            case AnimatorConditionMode::IfNot: holds = !flag; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            // An exact comparison with no tolerance, which suits Int parameters better than
            // computed floats.
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEquals: holds = number != c.threshold; break;
            case AnimatorConditionMode::Trigger: holds = p != nullptr && p->type == ParameterType::Trigger && flag; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called only for the transition taken, so a trigger stays set while another condition or the exit
// time holds its transition back. Parameters are shared by the layers: a trigger used up in layer
// 0 is already clear when layer 1 is evaluated in the same step.
void Animator::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions) {
        // A trigger is used up by the transition that took it, whatever the condition's mode.
        auto at = _parameters.find(c.parameterId);
        if (at != _parameters.end() && at->second.type == ParameterType::Trigger) at->second.value = 0.0f;
    }
}

namespace {

// Whether the source reached the exit time in this frame's move. A looping
// state with an exit time below 1 reaches it once in every loop.
bool ReachedExitTime(const AnimatorTransition& t, double before, double now, bool loop) {
    if (!t.hasExitTime) return true;
    if (loop && t.exitTime < 1.0f) {
        // Shifting by the exit time makes each crossing a change of whole number. With exit time
        // 0.75, a move from 1.7 to 1.8 goes from floor 0 to floor 1 and counts; from 1.8 to 1.9
        // both give 1. Conditions not met in the crossing frame wait for the next loop.
        const double passBefore = std::floor(before - t.exitTime);
        const double passNow = std::floor(now - t.exitTime);
        // The second test leaves out crossings at negative times, before the first pass has
        // reached the exit time.
        return passNow > passBefore && now >= t.exitTime;
    }
    // Stays true once passed, so conditions may be met later. On a looping state an exit time of
    // 2.5 means halfway through the third pass.
    return now >= t.exitTime;
}

}  // namespace

void Animator::EvaluateTransitions(int layer, double before) {
    const AnimatorControllerLayer& description = _bound->layers()[static_cast<std::size_t>(layer)];
    LayerPlayback& playback = _layers[static_cast<std::size_t>(layer)];
    // The current state's normalized time and loop, as its info gives them.
    const float normalizedTime = NormalizedTimeOf(layer, playback.current);
    const AnimationClip* clip = playback.current.state >= 0 ? ClipOf(layer, playback.current.state) : nullptr;
    const bool loop = clip != nullptr && clip->loop;
    const AnimatorTransition* taken = nullptr;
    // Any-state transitions first, then the current state's, each in the order written.
    for (int anyPass = 1; anyPass >= 0 && taken == nullptr; --anyPass) {
        for (const AnimatorTransition& t : description.transitions) {
            if (t.anyState != (anyPass == 1)) continue;
            if (!t.anyState && t.fromIndex != playback.current.state) continue;
            // Without this skip, an any-state transition whose conditions stay true would restart
            // its own destination in each step.
            if (t.anyState && t.toIndex == playback.current.state && !t.canTransitionToSelf) continue;
            if (!ReachedExitTime(t, before, normalizedTime, loop)) continue;
            if (!ConditionsHold(t.conditions)) continue;
            // The first match wins, so the order in the data is the priority among transitions of
            // the same kind.
            taken = &t;
            break;
        }
    }
    if (taken == nullptr) return;
    ConsumeTriggers(taken->conditions);
    // Without a duration the state is replaced at once. It starts at time 0 and is not moved until
    // the next step, so this update poses its first frame.
    if (taken->duration <= 0.0f) {
        Enter(playback.current, taken->toIndex, 0.0f, layer);
        return;
    }
    Enter(playback.next, taken->toIndex, 0.0f, layer);
    // Elapsed still holds the total of the previous blend; left as it was, it could end this one
    // in its first step.
    playback.transitionElapsed = 0.0f;
    playback.transitionDuration = taken->duration;
}
