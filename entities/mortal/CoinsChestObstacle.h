#pragma once
#include "entities/mortal/ObstacleBuilding.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Animation;

namespace Vantu::Entities {

/// The coin chest of a bonus level: it registers with the bonus level's
/// sequence each time it is taken, costs energy to break, and bursts into
/// coins when it breaks. An immortal chest takes hits for ever: it never
/// dies, shows no health bar and never tells of its destruction.
class CoinsChestObstacle : public ObstacleBuilding {
public:
    static constexpr int DEFAULT_ENERGY_COST = 10;

    bool IsAlive() const override;
    using ObstacleBuilding::Hit;
    /// The mortal entity's, then the shake unless it is playing.
    void Hit(float damage) override;
    /// Nothing when immortal; otherwise the coins burst, the death, back to
    /// the pool, then the chest's destroyed event.
    void Die() override;
    void OnTakeFromPool() override;
    /// No bar for an immortal chest.
    void CreateBars() override;

    float CointsRewardWeight() const { return _coinsRewardWeight; }
    bool IsImmortal() const { return _isImmortal; }

    VANTU_DECLARE_FIELDS()

protected:
    /// Every stat zero but the hit points and the energy cost.
    MortalEntityStats GetDefaultStats() override;

private:
    float _coinsRewardWeight = 1.0f;
    int _energyCost = DEFAULT_ENERGY_COST;
    bool _isImmortal = false;
    Ref<Animation> _hitAnimation;
};

}  // namespace Vantu::Entities
