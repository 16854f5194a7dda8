#pragma once
#include "battle/powerups/BasePowerup.h"

namespace Vantu {

/// Multiplies the side's start and maximum energy (not its regeneration or
/// its kill rewards) for the battle.
class DoubleEnergyPowerup : public BasePowerup {
public:
    /// The charm config's settings in force; null without a config.
    static const CharmConfig::DoubleEnergyPowerupParameters* Settings();

    const CharmConfig::BasePowerupParameters* BaseParameters() const override { return Settings(); }
    const char* Name() const override { return "DoubleEnergyPowerup"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantu
