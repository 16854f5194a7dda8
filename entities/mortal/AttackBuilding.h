#pragma once
#include "entities/mortal/Building.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class Transform;

namespace Vantu::Entities {

class AttackEntityAnimator;

/// A building that aims and fires: it turns towards its target (or, with
/// none, towards the nearest tower of another side) each fixed step, its hit
/// follows its attack clip's hit frame, and when it dies it sinks into the
/// ground and goes back to its pool.
class AttackBuilding : public Building {
public:
    /// Seconds of scaled time a dead building stands before it sinks.
    static constexpr float SINK_DELAY = 2.0f;
    static constexpr float SINK_DURATION = 1.0f;
    static constexpr float SINK_DEPTH = 0.5f;
    /// The share of the remaining turn made in each fixed step.
    static constexpr float FACE_ENEMY_FACTOR = 0.3f;

    /// The hit frame of the current stats in the animator's reference attack
    /// clip at its current speed; 0 when the animator has no reference clip.
    float GetHitDelay() override;
    void Die() override;

    /// Starts the sinking, which returns the building to its pool.
    virtual void MoveToUndergound();
    virtual void UpdateRotation();
    /// The rotating object's forward moves `factor` (clamped to [0, 1]) of
    /// the way towards the horizontal part of `direction`.
    virtual void SetFacedToDirection(Vector3 direction, float factor);
    virtual void SetFacedToEnemy(Vector3 direction);

    /// Null (with an error logged at Awake) when the entity's animator is not one.
    AttackEntityAnimator* Animator() const { return _animator.Get(); }
    Transform* RotateObject() const { return _rotateObject.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    /// The mortal entity's, then the entity's animator kept as an attack animator.
    void AwakeAnimations() override;
    /// The mortal entity's attack start, then the animator's attack trigger.
    void StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) override;
    void SetAttackTrigger();
    virtual void FixedUpdateMovements();

    VANTU_PHASE_METHODS(AttackBuilding, Building, UpdateAnimations, FixedUpdateMovements)

private:
    Routine SinkRoutine();

    Ref<AttackEntityAnimator> _animator;
    Ref<Transform> _rotateObject;
};

}  // namespace Vantu::Entities
