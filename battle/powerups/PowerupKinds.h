#pragma once
// The four powerup kinds, each tied to its settings in the charm config.
// The battle flow gives each its behaviour (and, with it, its own file).

#include "battle/powerups/BasePowerup.h"

namespace Vantu {

// Each kind's BaseParameters is its settings in the charm config in force,
// or null without a config.

class MeteorShowerPowerup : public BasePowerup {
public:
    const CharmConfig::BasePowerupParameters* BaseParameters() const override;
    const char* Name() const override { return "MeteorShowerPowerup"; }
};

class DoubleEnergyPowerup : public BasePowerup {
public:
    const CharmConfig::BasePowerupParameters* BaseParameters() const override;
    const char* Name() const override { return "DoubleEnergyPowerup"; }
};

class StrongX2Powerup : public BasePowerup {
public:
    const CharmConfig::BasePowerupParameters* BaseParameters() const override;
    const char* Name() const override { return "StrongX2Powerup"; }
};

class SpeedX2Powerup : public BasePowerup {
public:
    const CharmConfig::BasePowerupParameters* BaseParameters() const override;
    const char* Name() const override { return "SpeedX2Powerup"; }
};

}  // namespace Vantu
