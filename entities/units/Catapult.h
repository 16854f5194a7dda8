#pragma once
#include "entities/units/GroundUnit.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class CatapultTargetParticle;
class ObjectDestruction;

/// Siege that lobs its shots at the spot where its target stood when the
/// attack began: it aims there for the whole attack, marks the spot, and
/// leaves the hit to its modificators (its projectile). It never goes for
/// a neutral energy pickup, attackers stand around it on five surround
/// points, and it breaks apart when it dies.
class Catapult : public GroundUnit {
public:
    void RegisterArmyController(ArmyController* controller) override;
    void Die() override;
    bool ProcceedFoundedTarget(MortalEntity* target) override;
    Vector3 GetTargetPosition() override;
    void StartAttackHit(AttackCommand& command, MortalEntity* enemy) override;
    void ApplyDestinationAttackHit(AttackCommand& command, Vector3 center) override;
    int GetSurroundCastPointsCount() const override { return 5; }
    int GetPoolStartElementsCount() const override { return 10; }

    /// The mark on the spot of the current attack; null when none is shown.
    CatapultTargetParticle* TargetMarker() const { return _targetParticles.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) override;

private:
    void ShowTargetMarker(Vector3 position);
    void EndTargetMarker();

    Ref<ObjectDestruction> _objectDestruction;
    Ref<CatapultTargetParticle> _targetParticles;
    Vector3 _currentTargetPosition;
};

}  // namespace Vantu::Entities
