#pragma once
#include <engine/animation/AnimationClip.h>
#include <engine/animation/AnimatorParameter.h>
#include <engine/resources/ScriptableObject.h>

#include <string>
#include <vector>

class AnimatorController;

/// How a condition reads its parameter: If / IfNot a bool, Greater / Less /
/// Equals / NotEquals a float or int against the threshold, Trigger a set
/// trigger (which the transition then consumes).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals, Trigger };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    int parameterId = 0;  // derived: StringToHash(parameter)

    void VisitFields(FieldVisitor& visitor);
};

/// From a state ("from") or from any state ("anyState": true) to a state
/// ("to"), when every condition holds and, with "hasExitTime", the source
/// has reached "exitTime" (normalized). "duration" is in seconds; 0 switches
/// at once. An any-state transition never restarts the state it goes to
/// unless "canTransitionToSelf" says so.
struct AnimatorTransition {
    std::string from;
    bool anyState = false;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;
    int fromIndex = -1;  // derived; -1 for any state
    int toIndex = -1;    // derived

    void VisitFields(FieldVisitor& visitor);
};

/// A state plays one clip (by name among the controller's clips; none for a
/// state that only waits) at "speed", times the float parameter named by
/// "speedParameter" when one is named. It loops when its clip does.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    std::string speedParameter;
    int nameHash = 0;          // derived
    int speedParameterId = 0;  // derived; 0 for none
    int clipIndex = -1;        // derived; -1 for none

    void VisitFields(FieldVisitor& visitor);
};

/// A state machine: its states, its transitions (tried in order, any-state
/// ones first) and the state it starts in ("defaultState", the first state
/// when omitted).
struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultIndex = 0;  // derived

    /// The index of the state of that name hash; -1 when none.
    int FindState(int nameHash) const;
    void VisitFields(FieldVisitor& visitor);
};

/// What an animator plays: a controller, or an override of one. Both are data
/// assets loaded by path.
class RuntimeAnimatorController : public ScriptableObject {
public:
    /// The controller whose states and transitions play; null when an
    /// override has no base.
    virtual const AnimatorController* stateMachine() const = 0;
    /// The clip that plays in place of one of the base controller's clips.
    virtual const AnimationClip* Resolve(const AnimationClip* original) const { return original; }
    /// The clips of the controller, with overrides applied, in the base's order.
    std::vector<const AnimationClip*> animationClips() const;
    /// The clip that plays for each of `machine`'s clips, by index, overrides
    /// applied (what Resolve answers): worked out again only when this
    /// controller or `machine` changed, and shared by the animators playing it.
    const std::vector<const AnimationClip*>& ResolvedClips(const AnimatorController& machine) const;
    /// Moves on whenever the description or an override changes; never the
    /// same for two descriptions, whichever controllers hold them.
    long revision() const { return _revision; }

protected:
    void Changed();

private:
    struct Resolved {
        const AnimatorController* machine = nullptr;
        long machineRevision = -1;
        long revision = -1;
        std::vector<const AnimationClip*> clips;
    };
    static long NextRevision();

    long _revision = NextRevision();
    mutable Resolved _resolved;
};

/// A controller described in data ("$class": "AnimatorController"):
///   "parameters": [{"name": "Attack", "type": "Trigger"}, ...],
///   "clips": [{"name": "Attack0", "length": 1, "frameRate": 30, ...}, ...],
///   and either "layers": [{"name", "defaultState", "states", "transitions"}]
///   or the one layer's "defaultState", "states" and "transitions" at the top.
/// A state, transition or default naming a state or clip that is not there
/// is an error of the file, and the controller is then refused by every
/// animator given it (`valid()` false), so a typo never plays silently wrong.
class AnimatorController : public RuntimeAnimatorController {
public:
    const std::vector<AnimatorParameterRecord>& parameters() const { return _parameters; }
    const std::vector<AnimationClip>& clips() const { return _clips; }
    const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    /// The clip of that name; null when none.
    const AnimationClip* FindClip(const std::string& name) const;
    /// False when the description had an error; the first is `error()`.
    bool valid() const { return _error.empty(); }
    const std::string& error() const { return _error; }

    const AnimatorController* stateMachine() const override { return this; }

    /// Sets the whole description in code (tests, tools); answers valid().
    bool Describe(std::vector<AnimatorParameterRecord> parameters, std::vector<AnimationClip> clips,
                  std::vector<AnimatorControllerLayer> layers);

    void VisitFields(FieldVisitor& visitor) override;

private:
    /// Resolves names to indices and ids; the first problem, "" when none.
    std::string Link();

    std::vector<AnimatorParameterRecord> _parameters;
    std::vector<AnimationClip> _clips;
    std::vector<AnimatorControllerLayer> _layers;
    std::string _error;
};
