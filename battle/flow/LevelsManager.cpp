#include "core/managers/LevelsManager.h"

#include <engine/core/StaticState.h>

namespace Vantu::Managers {

namespace {
LevelType g_levelType = LevelType::Default;
}  // namespace

LevelsManager::LevelInfo LevelsManager::GetCurrentLevelInfo() { return LevelInfo{g_levelType}; }

void LevelsManager::SetCurrentLevelType(LevelType levelType) {
    g_levelType = levelType;
    StaticState::Register("LevelsManager.LevelType", [] { g_levelType = LevelType::Default; });
}

}  // namespace Vantu::Managers
