#include "battle/powerups/PowerupKinds.h"

#include "core/config/Configs.h"

namespace Vantu {

namespace {
// Asked at each use: a remote config version chosen meanwhile shows at once.
const CharmConfig* Charm() { return Configs::Get<CharmConfig>(); }
}  // namespace

const CharmConfig::BasePowerupParameters* MeteorShowerPowerup::BaseParameters() const {
    const CharmConfig* config = Charm();
    return config != nullptr ? &config->MeteorShowerPowerupSettings : nullptr;
}

const CharmConfig::BasePowerupParameters* DoubleEnergyPowerup::BaseParameters() const {
    const CharmConfig* config = Charm();
    return config != nullptr ? &config->DoubleEnergyPowerupSettings : nullptr;
}

const CharmConfig::BasePowerupParameters* StrongX2Powerup::BaseParameters() const {
    const CharmConfig* config = Charm();
    return config != nullptr ? &config->StrongX2PowerupSettings : nullptr;
}

const CharmConfig::BasePowerupParameters* SpeedX2Powerup::BaseParameters() const {
    const CharmConfig* config = Charm();
    return config != nullptr ? &config->SpeedX2PowerupSettings : nullptr;
}

}  // namespace Vantu
