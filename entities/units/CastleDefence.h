#pragma once
#include "entities/units/GroundUnit.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class ObjectDestruction;

/// A defender seated on a tower (the tower seats it): it never walks, only
/// turns to its target, goes for the weakest enemy in reach and reconsiders
/// at every check, never takes neutral targets, stops attacking once the
/// battle is over, and breaks apart when it dies.
class CastleDefence : public GroundUnit {
public:
    void RegisterArmyController(ArmyController* controller) override;
    void Die() override;
    bool ProcceedFoundedTarget(MortalEntity* target) override;
    bool IsAttackAvailable() override;
    using GroundUnit::CanReach;
    /// Seated, it reaches whatever is in its range.
    bool CanReach(Vector3 /*position*/) override { return true; }
    /// It never walks: it only turns to its attack target.
    void FixedUpdateMovements() override;

    VANTU_DECLARE_FIELDS()

protected:
    bool CheckImmediatelyChangeTarget() override { return true; }
    std::unique_ptr<TargetsSorting> GetTargetsSortingAlgorithm() override;

private:
    Ref<ObjectDestruction> _objectDestruction;
};

}  // namespace Vantu::Entities
