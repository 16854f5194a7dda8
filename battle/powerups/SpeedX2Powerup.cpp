/*
 * This kind supplies the settings, stat modifiers and effect classes for units that move and
 * attack faster. The code that applies them asks through these methods, and without a config it
 * gets a null pointer or an empty list.
 */
#include "battle/powerups/SpeedX2Powerup.h"

#include "core/config/Configs.h"
#include "entities/effects/PowerupParticles.h"

namespace Vantu {

const CharmConfig::SpeedX2PowerupParameters* SpeedX2Powerup::Settings() {
    // Asked at each use: a remote config version chosen meanwhile shows at once.
    const CharmConfig* config = Configs::Get<CharmConfig>();
    return config != nullptr ? &config->SpeedX2PowerupSettings : nullptr;
}

const ArmyDrawSettings* SpeedX2Powerup::DrawSettings() const {
    const CharmConfig::SpeedX2PowerupParameters* settings = Settings();
    // Points into the charm config, so the caller must not free it.
    return settings != nullptr ? &settings->GetParameters().DrawSettings : nullptr;
}

// Builds new modifier objects from the settings of the moment, so no two calls share one. The two
// stats need opposite treatment: movement speed is raised with BaseMultiply, while the attack
// value is a time and has to shrink.
std::vector<std::shared_ptr<MortalEntityStatsModifier>> SpeedX2Powerup::MakeModifiers() const {
    const CharmConfig::SpeedX2PowerupParameters* settings = Settings();
    if (settings == nullptr) return {};
    const CharmConfig::SpeedX2Parameters& parameters = settings->GetParameters();
    // A shorter attack time is a faster attack.
    return {std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::AttackSpeed,
                                                        ModifierApplyType::BaseMultiplyMinus, parameters.AttackSpeed),
            std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Speed, ModifierApplyType::BaseMultiply,
                                                        parameters.MoveSpeed)};
}

std::type_index SpeedX2Powerup::TowerParticles() const { return typeid(Entities::SpeedX2PowerupTowerParticles); }

std::type_index SpeedX2Powerup::UnitParticles() const { return typeid(Entities::SpeedX2PowerupParticles); }

}  // namespace Vantu
