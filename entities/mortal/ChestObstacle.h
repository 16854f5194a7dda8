#pragma once
#include "entities/mortal/Building.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Animation;

namespace Vantu::Entities {

/// A chest of coins placed in a level: it pays gold as it takes damage (its
/// damage reward part does that) and bursts when it breaks. Like an obstacle
/// it neither attacks nor searches, and its stats are its own.
class ChestObstacle : public Building {
public:
    static constexpr float DEFAULT_HIT_POINTS = 30.0f;

    void RegisterArmyController(ArmyController* controller) override;
    void InitStats(const MortalEntityStats& /*stats*/) override {}
    using Building::Hit;
    /// The mortal entity's, then the shake unless it is playing.
    void Hit(float damage) override;
    /// The coins burst, the in-level chest event, the death, back to the pool.
    void Die() override;

    VANTU_DECLARE_FIELDS()

protected:
    /// Every stat zero but the hit points.
    virtual MortalEntityStats GetDefaultStats();
    void ResetAttackDelay() override {}
    void ResetTargets() override {}
    void UpdateTargets() override {}

private:
    Ref<Animation> _hitAnimation;
    float _hp = DEFAULT_HIT_POINTS;
};

}  // namespace Vantu::Entities
