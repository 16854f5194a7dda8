#include "core/managers/LevelsManager.h"

#include <engine/core/StaticSlot.h>

// The least answers until the levels manager is written: the kind a test
// sets, a story level otherwise.
namespace Vantu::Managers {

namespace {
StaticSlot<LevelType> g_levelType("LevelsManager.LevelType", LevelType::Default);
}  // namespace

void LevelsManager::Init() {}
LevelType LevelsManager::GetCurrentLevelInfo() { return *g_levelType; }
bool LevelsManager::IsDefaultLevel() {
    return GetCurrentLevelInfo() == LevelType::Default || GetCurrentLevelInfo() == LevelType::None;
}
bool LevelsManager::IsBonusLevel() { return GetCurrentLevelInfo() == LevelType::Bonus; }
bool LevelsManager::IsDefenseLevel() { return GetCurrentLevelInfo() == LevelType::Defense; }
bool LevelsManager::IsJourneyLevel() { return GetCurrentLevelInfo() == LevelType::Journey; }
bool LevelsManager::IsRevengeLevel() { return GetCurrentLevelInfo() == LevelType::Revenge; }
bool LevelsManager::IsPvPLevel() { return GetCurrentLevelInfo() == LevelType::PvP; }
bool LevelsManager::IsStoryLevel() { return IsDefaultLevel() || IsBonusLevel() || IsJourneyLevel(); }
bool LevelsManager::IsExtraBotLevel() { return false; }
bool LevelsManager::IsExtraEasyBotLevel() { return false; }
bool LevelsManager::IsExtraInsaneBotLevel() { return false; }
bool LevelsManager::IsTwoCardsBotLevel() { return false; }
bool LevelsManager::IsHardLevel() { return false; }
LevelData* LevelsManager::GetCurrentLevelData(bool) { return nullptr; }
const LevelData& LevelsManager::GetPreviousLevelData() { throw 0; }
float LevelsManager::GetLevelDuration() { return 0.0f; }
int LevelsManager::GetLevelRemainingTime() { return 0; }
void LevelsManager::IncreaseLevel() {}
bool LevelsManager::TryGetLevelType(const std::string&, LevelType& levelType) {
    levelType = LevelType::None;
    return false;
}
void LevelsManager::SetLoadedSceneType(LevelType levelType) { g_levelType = levelType; }

}  // namespace Vantu::Managers
