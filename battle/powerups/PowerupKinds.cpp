/*
 * Each kind answers BaseParameters by passing its own member of the charm config to one shared
 * lookup, which copes with a missing config in a single place.
 */
#include "battle/powerups/PowerupKinds.h"

#include "core/config/Configs.h"

namespace Vantu {

namespace {

// Asked at each use: a remote config version chosen meanwhile shows at once.
template <class Parameters>
const CharmConfig::BasePowerupParameters* Settings(Parameters CharmConfig::*member) {
    const CharmConfig* config = Configs::Get<CharmConfig>();
    // The result points into the config object itself and is seen as the common base parameters.
    // Fetch it again for each use rather than storing it.
    return config != nullptr ? &(config->*member) : nullptr;
}

}  // namespace

const CharmConfig::BasePowerupParameters* MeteorShowerPowerup::BaseParameters() const {
    return Settings(&CharmConfig::MeteorShowerPowerupSettings);
}

const CharmConfig::BasePowerupParameters* DoubleEnergyPowerup::BaseParameters() const {
    return Settings(&CharmConfig::DoubleEnergyPowerupSettings);
}

const CharmConfig::BasePowerupParameters* StrongX2Powerup::BaseParameters() const {
    return Settings(&CharmConfig::StrongX2PowerupSettings);
}

const CharmConfig::BasePowerupParameters* SpeedX2Powerup::BaseParameters() const {
    return Settings(&CharmConfig::SpeedX2PowerupSettings);
}

}  // namespace Vantu
