/*
 * Enabling scales the side's energy by the configured factor on top of the base behaviour, and
 * disabling sets the factor back to 1.
 */
#include "battle/powerups/DoubleEnergyPowerup.h"

#include "core/config/Configs.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/effects/PowerupParticles.h"

namespace Vantu {

const CharmConfig::DoubleEnergyPowerupParameters* DoubleEnergyPowerup::Settings() {
    // Asked at each use: a remote config version chosen meanwhile shows at once.
    const CharmConfig* config = Configs::Get<CharmConfig>();
    return config != nullptr ? &config->DoubleEnergyPowerupSettings : nullptr;
}

void DoubleEnergyPowerup::OnEnable() {
    BasePowerup::OnEnable();
    PlayParticlesOnTowers<Entities::DoubleEnergyPowerupTowerParticles>();
    const CharmConfig::DoubleEnergyPowerupParameters* settings = Settings();
    // Without a config the tower effects have played but the multiplier stays as it was.
    if (settings == nullptr) return;
    Managers::DrawEnergyManager::SetMultiplier(_armyType, settings->GetParameters().Energy);
}

// Needs no settings, so the reset works even when no config is available any more.
void DoubleEnergyPowerup::OnDisable() { Managers::DrawEnergyManager::SetMultiplier(_armyType, 1.0f); }

}  // namespace Vantu
