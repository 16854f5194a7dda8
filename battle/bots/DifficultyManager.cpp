#include "core/managers/DifficultyManager.h"

#include <engine/core/StaticState.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace Vantu::Managers {

namespace {
DifficultyManager::BattleSpeedVariant g_speedVariant;
std::optional<std::map<MortalEntityType, int>> g_botLevels;

void RegisterReset() {
    StaticState::Register("DifficultyManager", [] {
        g_speedVariant = DifficultyManager::BattleSpeedVariant{};
        g_botLevels.reset();
    });
}
}  // namespace

DifficultyManager::BattleSpeedVariant DifficultyManager::GetCurrentBattleSpeedVariant() { return g_speedVariant; }

int DifficultyManager::GetBotUnitCurrentUpgradeLevel(MortalEntityType unitType) {
    if (!g_botLevels) return 1;
    auto found = g_botLevels->find(unitType);
    if (found == g_botLevels->end()) {
        throw std::out_of_range(std::string("The given key '") + ToString(unitType) +
                                "' was not present in the dictionary.");
    }
    return found->second;
}

void DifficultyManager::SetCurrentBattleSpeedVariant(const BattleSpeedVariant& variant) {
    RegisterReset();
    g_speedVariant = variant;
}

void DifficultyManager::SetBotUnitsUpgradeLevels(std::map<MortalEntityType, int> levels) {
    RegisterReset();
    g_botLevels = std::move(levels);
}

}  // namespace Vantu::Managers
