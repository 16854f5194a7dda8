#pragma once
#include <engine/core/Component.h>
#include <engine/loop/Routine.h>

#include <cstdint>
#include <vector>

class Collider;
struct Collision;

/// A component with an `enabled` flag and the hooks the frame loop calls.
/// Every behaviour has a place in one global creation sequence; the loop
/// calls the per-frame hooks in that order, so every run of the same input
/// is the same run.
///
/// Lifecycle: Awake once, when the object first becomes active in hierarchy
/// (even while disabled); OnEnable/OnDisable whenever the behaviour becomes
/// active and enabled or stops being so; Start once, in the next pending-Start
/// pass at which it is active and enabled; OnDestroy when the destruction takes
/// effect, if Awake ran. Update, LateUpdate and FixedUpdate run only after
/// Start, while active and enabled. An exception escaping any hook is logged
/// with this behaviour as context and the frame goes on.
///
/// Routines run on a host behaviour: started at once to their first wait, and
/// stopped when the host becomes inactive in hierarchy or is destroyed
/// (disabling the behaviour alone does not stop them).
///
/// Collision and trigger hooks come from the physics step (see
/// engine/physics/Collider.h); UI pointer hooks arrive with the UI canvas.
class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in hierarchy.
    bool isActiveAndEnabled() const;
    Behaviour* AsBehaviour() override { return this; }

    /// Runs the routine at once to its first wait. On a host inactive in
    /// hierarchy it logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    /// A no-op when the routine already ended. Safe from inside the routine
    /// itself: it runs on to its next wait, then ends without resuming.
    void StopRoutine(const RoutineHandle& handle);
    /// Stops and empties the handle.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Bits of SetIdleFrameHooks.
    static constexpr std::uint8_t UPDATE_HOOK = 1;
    static constexpr std::uint8_t LATE_UPDATE_HOOK = 2;
    static constexpr std::uint8_t FIXED_UPDATE_HOOK = 4;
    static constexpr std::uint8_t ALL_FRAME_HOOKS = UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK;

protected:
    /// Declares the per-frame hooks that do nothing for this behaviour (a
    /// mask of UPDATE_HOOK and the like): the loop stops calling them, so
    /// they cost nothing per frame. 0 has every hook called again.
    void SetIdleFrameHooks(std::uint8_t hooks);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// A Start that is a routine: override it instead of Start (or beside it;
    /// Start runs first). It runs on this behaviour as host.
    virtual Routine StartAsRoutine() { return {}; }
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Contacts of this object's colliders, or of the colliders attached to
    /// its rigid body, after each physics step.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// A resting contact reports every step: this default marks the class as
    /// not listening, and contacts stop calling it. An override must not call it.
    virtual void OnCollisionStay(const Collision& /*collision*/) { _hearsCollisionStay = false; }
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

private:
    friend class PhysicsContacts;
    friend class Lifecycle;
    friend class World;
    friend class BehaviourSequence;
    friend class HookList;
    friend class FrameTimer;

    /// Runs the scheduler's timer `slot` on this host, listed with its routines.
    bool StartTimer(std::uint32_t slot, bool repeat);
    /// Logs the refusal and answers true when inactive in hierarchy or dead.
    bool RefuseInactiveHost() const;

    bool _enabled = true;
    bool _awakeCalled = false;
    bool _live = false;  // OnEnable ran and OnDisable has not yet
    bool _startCalled = false;
    bool _startQueued = false;
    bool _onDestroyCalled = false;  // once, even when the object and the component die together
    bool _inSequence = false;
    bool _hearsCollisionStay = true;  // false once the default OnCollisionStay ran
    std::uint8_t _idleHooks = 0;  // per-frame hooks declared idle
    std::uint8_t _hookLists = 0;  // the per-frame hook lists it is in
    std::uint32_t _sequenceIndex = 0;
    std::uint64_t _creationOrder = 0;
    std::vector<RoutineHandle> _routines;
};
