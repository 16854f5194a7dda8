#pragma once
#include "core/types/SmartBotDifficultySteps.h"
#include "core/types/EntityTypes.h"

#include <map>

namespace Vantu::Managers {

/// The adaptive difficulty, as far as the battle entities ask: the current
/// battle-speed step and the bot's card levels of this battle. Until the
/// adaptive bot drives them, the speed step is the neutral one (factors of
/// 1) and the bot has no card table; the bot and tests set both.
class DifficultyManager {
public:
    using BattleSpeedVariant = SmartBot::BattleSpeedVariant;

    static BattleSpeedVariant GetCurrentBattleSpeedVariant();
    /// The bot's card level of that kind in this battle. A kind missing from
    /// a table the bot has set is a missing-key error (it throws); before any
    /// table is set every kind answers level 1.
    static int GetBotUnitCurrentUpgradeLevel(MortalEntityType unitType);

    /// Whether the smart bot plays this battle; false until the adaptive bot decides it.
    // STAND-IN: bots (the difficulty data will decide it)
    static bool SmartBotEnabled();
    static void SetSmartBotEnabled(bool enabled);

    static void SetCurrentBattleSpeedVariant(const BattleSpeedVariant& variant);
    static void SetBotUnitsUpgradeLevels(std::map<MortalEntityType, int> levels);
};

}  // namespace Vantu::Managers
