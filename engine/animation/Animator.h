#pragma once
#include <engine/animation/AnimationSystem.h>
#include <engine/animation/AnimatorPose.h>
#include <engine/animation/AnimatorParameter.h>
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AnimatorController;
class RuntimeAnimatorController;
struct AnimationClip;
struct AnimatorCondition;
struct AnimatorState;

/// Where a layer's state machine is: the state's name hash, its normalized
/// time (whole loops in the integer part), its clip's length in seconds (1
/// for a state without a clip), its speed (the state's speed times its speed
/// parameter, not the animator's), and whether it loops.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    bool loop = false;

    int nameHash() const { return shortNameHash; }
    bool IsName(std::string_view name) const;
};

/// The bones of a humanoid rig the engine can name (only what code asks for).
enum class HumanBodyBones { Chest };

/// Which clock moves an animator: the scaled frame time, or the real one
/// (menus that play while the game is paused by time scale).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Drives an object's animations from named parameters through a controller
/// (an AnimatorController asset, or an override of one, named by path in
/// "controller"). Once a frame, in the Animation phase, each layer's current
/// state moves on by the frame's time × the animator's speed × the state's
/// speed, the clip events it passed call their methods on the behaviours of
/// this object (MethodRegistry; an event on the loop's seam fires once per
/// pass), then the first transition whose conditions hold starts, and last
/// the clips' curves pose the transforms they name (AnimatorPose): every
/// target goes back to the rest value it had when the controller was bound,
/// then takes the current state's pose, blended towards the destination's
/// by a running transition's progress. Headless the same: tests read the
/// transforms. Code that moves a transform a clip animates does so after
/// the Animation phase. Without a controller the animator only keeps its
/// parameters.
///
/// Parameters are addressed by name or by id (`StringToHash(name)`, stable
/// for the run and across runs). A parameter is created with its kind on its
/// first set; reading one never set gives false / 0. A trigger stays set
/// until `ResetTrigger` (or until the controller consumes it).
///
/// Enabling the animator (again) starts every layer in its default state;
/// the parameters are kept. The controller's declared parameters are added
/// with their defaults where the animator has none of that name.
///
/// Serialized fields: "parameters": [{"name": "FillStarted", "type": "Bool",
/// "default": false}, ...] with types Bool, Int, Float and Trigger;
/// "controller" (a controller asset path, "" for none), "speed" (1),
/// "updateMode" ("Normal" or "UnscaledTime"), "chestBone" (a reference to
/// the rig's chest; an animator with one is humanoid).
class Animator : public Behaviour, private IAnimated {
public:
    // Advanced by the animation system, not by a per-frame hook.
    Animator() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    using ParameterType = AnimatorParameterType;

    /// The id of a parameter or state name.
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    /// Whether the trigger is set now.
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

    /// How many times SetTrigger was called for the id (tests read it).
    int TriggerCount(int id) const;

    // Controller and playback
    /// The controller playing (loaded from the "controller" path on first
    /// use); null without one.
    RuntimeAnimatorController* runtimeAnimatorController() const;
    /// Plays `controller` instead (code owns it; null for none) and rebinds.
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);
    const std::string& controllerPath() const { return _controllerPath; }
    /// Plays the controller asset at `path` instead and rebinds.
    void SetControllerPath(std::string path);
    /// The controller's clips with overrides applied; empty without one.
    std::vector<const AnimationClip*> animationClips() const;

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    /// Whether the rig is humanoid (it names its chest bone).
    bool isHuman() const { return _chestBone.Get() != nullptr; }
    /// The humanoid bone's transform; null for a rig that is not humanoid.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetChestBone(Transform* chest);

    int layerCount() const { return static_cast<int>(_layers.size()); }
    /// The layer's current state (the source while a transition runs); an
    /// empty info without a controller or for another layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a running transition goes to; empty when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// Jumps to the state at once (any transition dropped), at that normalized
    /// time; false with a warning for a state the layer does not have.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    bool Play(int stateNameHash, int layer = 0, float normalizedTime = 0.0f);
    /// Binds the controller again and starts every layer in its default state.
    void Rebind();
    /// Moves the state machine by `deltaTime` seconds (times the animator's
    /// speed) and poses: what the frame does, for tests and tools.
    void Update(float deltaTime);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Animator"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        int state = -1;
        double time = 0.0;  // seconds of clip time; whole loops kept, so passes can be counted
        bool fresh = true;  // not moved since entered: an event at 0 is still ahead
    };
    struct LayerPlayback {
        Playing current;
        Playing next;  // state -1 when no transition runs
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
    };

    /// The name behind an id handed out, or the id as text.
    static std::string NameOfHash(int id);
    void AdvanceAnimation(float scaledDelta, float unscaledDelta) override;
    /// The state machine to play, bound on first use; null when none or refused.
    const AnimatorController* Machine();
    void StartLayers();
    void AdoptDeclaredParameters(const AnimatorController& machine);
    /// The clip the layer's state plays, overrides applied; null for none.
    const AnimationClip* ClipOf(int layer, int state) const;
    float StateSpeed(const AnimatorState& state) const;
    /// What InfoOf answers for normalized time, without the rest of it.
    float NormalizedTimeOf(int layer, const Playing& playing) const;
    void Step(float delta);
    void Pose();
    void Advance(int layer, Playing& playing, float delta);
    void FireEvents(const AnimationClip& clip, double from, double to);
    void EvaluateTransitions(int layer, double fromNormalized);
    bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    AnimatorStateInfo InfoOf(int layer, const Playing& playing) const;
    void Enter(Playing& playing, int state, float normalizedTime, int layer);

    std::string _controllerPath;
    mutable RuntimeAnimatorController* _controller = nullptr;
    const AnimatorController* _bound = nullptr;
    bool _bindTried = false;
    int _generation = 0;  // moves on at every bind and jump
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::vector<LayerPlayback> _layers;
    Ref<Transform> _chestBone;
    AnimatorPose _pose;

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float value = 0.0f;
        // Ints apart from floats: a float holds whole numbers exactly only up to 2^24.
        int intValue = 0;
        int triggerCount = 0;
    };
    Parameter& Ensure(int id, ParameterType type);
    const Parameter* Find(int id) const;

    /// An animator has a handful of parameters, each looked up a few times a
    /// frame: a short list searched in order, in the order they were made,
    /// with the ids apart so a search reads them packed together.
    class ParameterTable {
    public:
        using Entry = std::pair<int, Parameter>;
        using iterator = std::vector<Entry>::iterator;
        using const_iterator = std::vector<Entry>::const_iterator;

        iterator begin() { return _entries.begin(); }
        iterator end() { return _entries.end(); }
        const_iterator begin() const { return _entries.begin(); }
        const_iterator end() const { return _entries.end(); }
        iterator find(int id) { return _entries.begin() + IndexOf(id); }
        const_iterator find(int id) const { return _entries.begin() + IndexOf(id); }
        std::pair<iterator, bool> try_emplace(int id) {
            if (auto at = find(id); at != end()) return {at, false};
            _entries.emplace_back(id, Parameter{});
            _ids.push_back(id);
            return {_entries.end() - 1, true};
        }
        Parameter& operator[](int id) { return try_emplace(id).first->second; }
        void clear() {
            _entries.clear();
            _ids.clear();
        }

    private:
        // The index of the id's entry; the count when there is none.
        std::ptrdiff_t IndexOf(int id) const { return std::find(_ids.begin(), _ids.end(), id) - _ids.begin(); }

        std::vector<Entry> _entries;
        std::vector<int> _ids;  // beside `_entries`, index for index
    };
    ParameterTable _parameters;
};
