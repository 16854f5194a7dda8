/*
 * Turns controller data written with names into a state machine that can be played by index and
 * hash. Data arrives through Describe from code or through VisitFields from serialized fields;
 * both mark a new revision and then run Link, which checks the names and fills in the ids and
 * indices. The first problem found is kept as text in `_error`. The revision also tells
 * ResolvedClips when its cached list of clips is out of date.
 */
#include <engine/animation/AnimatorController.h>

#include <engine/animation/Animator.h>
#include <engine/serialization/FieldVisitor.h>

#include <set>
#include <utility>

template <> struct EnumNames<AnimatorConditionMode> {
    // Conditions are serialized with these strings (EnumAsName), so renaming one changes what
    // stored controllers have to say.
    static constexpr std::pair<AnimatorConditionMode, const char*> entries[] = {
        {AnimatorConditionMode::If, "If"},
        {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"},
        {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},
        {AnimatorConditionMode::NotEquals, "NotEquals"},
        {AnimatorConditionMode::Trigger, "Trigger"},
    };
};

void AnimatorCondition::VisitFields(FieldVisitor& v) {
    Visit(v, "parameter", parameter);
    Visit(v, "mode", mode, FieldFlags::EnumAsName);
    Visit(v, "threshold", threshold);
}

void AnimatorTransition::VisitFields(FieldVisitor& v) {
    Visit(v, "from", from);
    Visit(v, "anyState", anyState);
    Visit(v, "to", to);
    Visit(v, "conditions", conditions);
    Visit(v, "hasExitTime", hasExitTime);
    Visit(v, "exitTime", exitTime);
    Visit(v, "duration", duration);
    Visit(v, "canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "clip", clip);
    Visit(v, "speed", speed);
    Visit(v, "speedParameter", speedParameter);
}

// Compares the `nameHash` values that Link fills in, so it finds nothing useful before the layer's
// states have been hashed. Gives the index of the first match, or -1.
int AnimatorControllerLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorControllerLayer::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "defaultState", defaultState);
    Visit(v, "states", states);
    Visit(v, "transitions", transitions);
}

// Builds a new list on each call, one entry per clip of the state machine in its order; empty when
// there is no state machine. ResolvedClips gives the same kind of list from a cache.
std::vector<const AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<const AnimationClip*> clips;
    if (const AnimatorController* base = stateMachine()) {
        for (const AnimationClip& clip : base->clips()) clips.push_back(Resolve(&clip));
    }
    return clips;
}

// One counter serves all controllers, so a number handed to one is not handed to another. A cache
// can therefore tell two machines apart by revision even if the second sits at the address of the
// first.
long RuntimeAnimatorController::NextRevision() {
    static long next = 0;
    return ++next;
}

void RuntimeAnimatorController::Changed() { _revision = NextRevision(); }

const std::vector<const AnimationClip*>& RuntimeAnimatorController::ResolvedClips(const AnimatorController& machine) const {
    Resolved& r = _resolved;
    // The list is rebuilt when another machine is asked for, when that machine's content changed,
    // or when this controller itself changed. Code that alters clips must call Changed(), or the
    // pointers kept here may outlive the clips they point to.
    if (r.machine != &machine || r.machineRevision != machine.revision() || r.revision != _revision) {
        r.machine = &machine;
        r.machineRevision = machine.revision();
        r.revision = _revision;
        r.clips.clear();
        // One entry per clip in the machine's order, so a state's `clipIndex` also indexes this
        // list.
        for (const AnimationClip& clip : machine.clips()) r.clips.push_back(Resolve(&clip));
    }
    return r.clips;
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
    for (const AnimationClip& clip : _clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool AnimatorController::Describe(std::vector<AnimatorParameterRecord> parameters, std::vector<AnimationClip> clips,
                                  std::vector<AnimatorControllerLayer> layers) {
    Changed();
    _parameters = std::move(parameters);
    _clips = std::move(clips);
    _layers = std::move(layers);
    _error = Link();
    return valid();
}

// Returns the first problem as text, or an empty string when everything linked. A return halfway
// leaves the later states and transitions without fresh indices, so those are meaningful only
// after an empty result.
std::string AnimatorController::Link() {
    std::set<std::string> clipNames;
    for (const AnimationClip& clip : _clips) {
        if (!clipNames.insert(clip.name).second) return "two clips are named \"" + clip.name + "\"";
    }
    if (_layers.empty()) return "a controller needs at least one layer with states";
    for (AnimatorControllerLayer& layer : _layers) {
        const std::string where = "layer \"" + layer.name + "\": ";
        if (layer.states.empty()) return where + "a layer needs at least one state";
        std::set<std::string> stateNames;
        for (AnimatorState& state : layer.states) {
            if (state.name.empty()) return where + "a state needs a name";
            if (!stateNames.insert(state.name).second) return where + "two states are named \"" + state.name + "\"";
            state.nameHash = Animator::StringToHash(state.name);
            // Id 0 stands for a state without a speed parameter.
            state.speedParameterId = state.speedParameter.empty() ? 0 : Animator::StringToHash(state.speedParameter);
            // Stays -1 for a state without a clip. With clips "Idle" and "Run", a state that names
            // "Run" gets 1.
            state.clipIndex = -1;
            if (state.clip.empty()) continue;
            for (std::size_t c = 0; c < _clips.size(); ++c) {
                if (_clips[c].name == state.clip) state.clipIndex = static_cast<int>(c);
            }
            if (state.clipIndex < 0) return where + "state \"" + state.name + "\" plays unknown clip \"" + state.clip + "\"";
        }
        // Without a named default the layer starts in its first state. The lookup has to follow
        // the loop above, which sets the hashes FindState compares.
        layer.defaultIndex = 0;
        if (!layer.defaultState.empty()) {
            layer.defaultIndex = layer.FindState(Animator::StringToHash(layer.defaultState));
            if (layer.defaultIndex < 0) return where + "unknown default state \"" + layer.defaultState + "\"";
        }
        for (std::size_t t = 0; t < layer.transitions.size(); ++t) {
            AnimatorTransition& transition = layer.transitions[t];
            const std::string which = where + "transition " + std::to_string(t) + " ";
            if (transition.anyState && !transition.from.empty()) {
                return which + "is from any state and from \"" + transition.from + "\": name one";
            }
            // -1 marks a transition from any state; otherwise this is the source state's index in
            // the layer.
            transition.fromIndex = -1;
            if (!transition.anyState) {
                if (transition.from.empty()) return which + "needs \"from\" or \"anyState\"";
                transition.fromIndex = layer.FindState(Animator::StringToHash(transition.from));
                if (transition.fromIndex < 0) return which + "comes from unknown state \"" + transition.from + "\"";
            }
            transition.toIndex = layer.FindState(Animator::StringToHash(transition.to));
            if (transition.toIndex < 0) return which + "goes to unknown state \"" + transition.to + "\"";
            if (transition.duration < 0.0f) return which + "has a negative duration";
            for (AnimatorCondition& condition : transition.conditions) {
                if (condition.parameter.empty()) return which + "has a condition without a parameter";
                condition.parameterId = Animator::StringToHash(condition.parameter);
            }
        }
    }
    return {};
}

void AnimatorController::VisitFields(FieldVisitor& v) {
    if (v.reading()) Changed();
    Visit(v, "parameters", _parameters);
    Visit(v, "clips", _clips);
    if (!v.reading()) {
        Visit(v, "layers", _layers);
        return;
    }
    // Peek decides between two layouts: a "layers" list, or the fields of a single layer written
    // directly on the controller. Writing uses the list, so a controller read from the short
    // layout is written back in the long one.
    if (v.Peek("layers", FieldFlags::None) != FieldKind::Missing) {
        Visit(v, "layers", _layers);
    } else {
        AnimatorControllerLayer layer;
        Visit(v, "defaultState", layer.defaultState);
        Visit(v, "states", layer.states);
        Visit(v, "transitions", layer.transitions);
        _layers.assign(1, std::move(layer));
    }
    // Names are linked only after clips and layers have both been read, since states refer to
    // clips by name.
    _error = Link();
    if (!_error.empty()) v.ReportError(_error);
}
