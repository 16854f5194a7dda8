#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <memory>
#include <vector>

class MeshRenderer;
class TrailRenderer;

namespace Vantu::Entities {

class ArmyTypeSwitcher;
class AttackCommand;
class MortalEntity;

/// Carries an attack from its shooter to a target entity (homing on it) or
/// to a point, on a timed arc, and hands the hit back to the shooter's
/// attack pipeline on arrival. Pooled by its class; the launcher places it
/// first and then calls one of the FlyToTarget operations.
///
/// Pool uses: the shooter and the target are kept with the use they were
/// in at launch. A target that dies or leaves for its pool in flight is
/// dropped (the shot falls to the ground below its last aim point); a
/// shooter that has left for its pool since (back or not) is never asked to
/// resolve the hit: the shot then deals its command's blow on its own.
class Projectile : public Element {
public:
    /// The radius of the random aim offset against towers.
    static constexpr float TOWER_SCATTER = 1.5f;

    /// World units per second along the straight line.
    float Speed = 3.0f;
    /// Arc height per second of flight.
    float FlyHeight = 0.0f;

    int GetPoolStartElementsCount() const override { return 10; }
    /// A fresh use follows nobody until launched at an entity.
    void OnTakeFromPool() override;

    virtual void ClearTrails();
    virtual void FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand, MortalEntity* target);
    virtual void FlyToTarget(MortalEntity* owner, std::shared_ptr<AttackCommand> attackCommand,
                             Vector3 targetPosition);
    virtual void HitTarget();
    virtual void Dispose();

    /// The entity followed; null for a flight to a point, or once it died or
    /// left the pool use it was in at launch.
    MortalEntity* Target() const;
    MortalEntity* Owner() const { return _owner.Get(); }
    /// The shooter is still in the pool use in which it fired.
    bool IsOwnerInSameUse() const;
    AttackCommand* Command() const { return _attackCommand.get(); }
    Vector3 StartPosition() const { return _startPosition; }
    Vector3 TargetPosition() const { return _targetPosition; }
    float FlyTime() const { return _flyTime; }
    /// `point` moved one unit toward the shooter (the point itself when they coincide).
    Vector3 CenterTowardOwner(Vector3 point) const;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    virtual void ApplySkin();
    virtual void ApplyArmySwitchers();
    virtual Vector3 GetTargetPosition();
    virtual Routine FlyCoroutine();
    virtual void FlyPositionUpdated(Vector3 /*position*/) {}
    virtual Vector3 GetCurrentPosition(float lerp01);

    void SetTarget(MortalEntity* target);
    void SetTargetPosition(Vector3 position) { _targetPosition = position; }
    std::shared_ptr<AttackCommand> SharedCommand() const { return _attackCommand; }

private:
    Ref<MortalEntity> _target;
    int _targetUse = 0;
    std::vector<Ref<TrailRenderer>> _trails;
    std::vector<Ref<ArmyTypeSwitcher>> _armyTypeSwitchers;
    Ref<MeshRenderer> _meshRenderer;
    std::shared_ptr<AttackCommand> _attackCommand;
    Ref<MortalEntity> _owner;
    int _ownerUse = 0;
    Vector3 _startPosition;
    Vector3 _targetPosition;
    Vector3 _lastPosition;
    Vector3 _offset;
    float _flyTime = 0.0f;
    RoutineHandle _flight;
};

}  // namespace Vantu::Entities
