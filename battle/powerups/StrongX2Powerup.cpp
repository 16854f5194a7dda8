/*
 * This kind supplies the settings, stat modifiers and effect classes that UnitsBoostPowerup
 * applies to make units tougher and stronger. It keeps no state of its own; each answer is read
 * from the charm config when asked.
 */
#include "battle/powerups/StrongX2Powerup.h"

#include "core/config/Configs.h"
#include "entities/effects/PowerupParticles.h"

namespace Vantu {

const CharmConfig::StrongX2PowerupParameters* StrongX2Powerup::Settings() {
    // Asked at each use: a remote config version chosen meanwhile shows at once.
    const CharmConfig* config = Configs::Get<CharmConfig>();
    return config != nullptr ? &config->StrongX2PowerupSettings : nullptr;
}

const ArmyDrawSettings* StrongX2Powerup::DrawSettings() const {
    const CharmConfig::StrongX2PowerupParameters* settings = Settings();
    // Null tells OnEnable to leave the army's draw settings alone.
    return settings != nullptr ? &settings->GetParameters().DrawSettings : nullptr;
}

std::vector<std::shared_ptr<MortalEntityStatsModifier>> StrongX2Powerup::MakeModifiers() const {
    const CharmConfig::StrongX2PowerupParameters* settings = Settings();
    // An empty list means new units simply keep their normal stats.
    if (settings == nullptr) return {};
    const CharmConfig::StrongX2Parameters& parameters = settings->GetParameters();
    // Health and damage have separate factors in the config, so either can be tuned without
    // touching the other.
    return {std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::HP, ModifierApplyType::BaseMultiply,
                                                        parameters.Health),
            std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::BaseMultiply,
                                                        parameters.Damage)};
}

// Played on the towers once, when the powerup is enabled; the unit effect below is played for each
// new unit.
std::type_index StrongX2Powerup::TowerParticles() const { return typeid(Entities::StrongX2PowerupTowerParticles); }

std::type_index StrongX2Powerup::UnitParticles() const { return typeid(Entities::StrongX2PowerupParticles); }

}  // namespace Vantu
