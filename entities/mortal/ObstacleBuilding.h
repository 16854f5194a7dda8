#pragma once
#include "entities/mortal/Building.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A building that only stands in the way and breaks: it neither attacks
/// nor searches. Its stats are its own (only its hit points), set when it
/// takes a side, whatever stats it was created with; when it dies it goes
/// back to its pool at once.
class ObstacleBuilding : public Building {
public:
    static constexpr float DEFAULT_MAX_HIT_POINTS = 30.0f;

    void RegisterArmyController(ArmyController* controller) override;
    /// Stats given at creation are ignored: the registration sets them.
    void InitStats(const MortalEntityStats& /*stats*/) override {}
    void Die() override;

    VANTU_DECLARE_FIELDS()

protected:
    /// Every stat zero but the hit points.
    virtual MortalEntityStats GetDefaultStats();
    void ResetAttackDelay() override {}
    void ResetTargets() override {}
    void UpdateTargets() override {}

    float _maxHitPoints = DEFAULT_MAX_HIT_POINTS;
};

}  // namespace Vantu::Entities
