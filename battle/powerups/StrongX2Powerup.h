#pragma once
#include "battle/powerups/UnitsBoostPowerup.h"

namespace Vantu {

/// The side's new units have more hit points and hit harder.
class StrongX2Powerup : public UnitsBoostPowerup {
public:
    /// The charm config's settings in force; null without a config.
    static const CharmConfig::StrongX2PowerupParameters* Settings();

    const CharmConfig::BasePowerupParameters* BaseParameters() const override { return Settings(); }
    const char* Name() const override { return "StrongX2Powerup"; }

protected:
    const ArmyDrawSettings* DrawSettings() const override;
    std::vector<std::shared_ptr<MortalEntityStatsModifier>> MakeModifiers() const override;
    std::type_index TowerParticles() const override;
    std::type_index UnitParticles() const override;
};

}  // namespace Vantu
