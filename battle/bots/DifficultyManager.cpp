#include "core/managers/DifficultyManager.h"

#include <engine/core/StaticSlot.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace Vantu::Managers {

namespace {
StaticSlot<DifficultyManager::BattleSpeedVariant> g_speedVariant("DifficultyManager.speedVariant");
StaticSlot<std::optional<std::map<MortalEntityType, int>>> g_botLevels("DifficultyManager.botLevels");
StaticSlot<bool> g_smartBotEnabled("DifficultyManager.smartBotEnabled", false);
}  // namespace

DifficultyManager::BattleSpeedVariant DifficultyManager::GetCurrentBattleSpeedVariant() { return *g_speedVariant; }

int DifficultyManager::GetBotUnitCurrentUpgradeLevel(MortalEntityType unitType) {
    if (!*g_botLevels) return 1;
    auto found = (*g_botLevels)->find(unitType);
    if (found == (*g_botLevels)->end()) {
        throw std::out_of_range(std::string("The given key '") + ToString(unitType) +
                                "' was not present in the dictionary.");
    }
    return found->second;
}

bool DifficultyManager::SmartBotEnabled() { return *g_smartBotEnabled; }

void DifficultyManager::SetSmartBotEnabled(bool enabled) { g_smartBotEnabled = enabled; }

void DifficultyManager::SetCurrentBattleSpeedVariant(const BattleSpeedVariant& variant) {
    g_speedVariant = variant;
}

void DifficultyManager::SetBotUnitsUpgradeLevels(std::map<MortalEntityType, int> levels) {
    g_botLevels = std::move(levels);
}

}  // namespace Vantu::Managers
