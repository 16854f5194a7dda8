/*
 * Computes the figures derived from a stats record: damage factor, kill reward, rarity and JSON
 * text. None of them changes the record.
 */
#include "entities/units/MortalEntityStats.h"

#include "core/managers/DrawEnergyManager.h"
#include "core/config/Configs.h"
#include "core/config/TiersConfig.h"

#include <engine/serialization/JsonRecord.h>

#include <algorithm>
#include <cstddef>

namespace Vantu {

float MortalEntityStats::GetDamageModifier(MortalEntityType targetType) const {
    return DamageMultiplierFor(DamageModifiers, targetType);
}

float MortalEntityStats::EnergyReward(ArmyType killedByArmy) const {
    return EnergyCost * Managers::DrawEnergyManager::GetEnergyRewardMultiplier(killedByArmy);
}

MortalEntityRarity MortalEntityStats::GetCurrentRarity() const {
    const TiersConfig* tiers = Configs::Get<TiersConfig>();
    int reached = 0;
    if (tiers != nullptr) {
        const std::vector<int>& thresholds = tiers->TiersByCardUpgrades;
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            // A later match overwrites an earlier one: with thresholds 0, 5 and 10, rare level 7
            // ends at index 1.
            if (_rareLevel >= thresholds[i]) reached = static_cast<int>(i);
        }
    }
    // Without a config the result is rarity 0; tiers beyond Legendary count as Legendary.
    return static_cast<MortalEntityRarity>(std::clamp(reached, 0, static_cast<int>(MortalEntityRarity::Legendary)));
}

std::string MortalEntityStats::ToString() const { return ToJson(*this); }

}  // namespace Vantu
