#include "core/managers/LevelsManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::Managers {

namespace {
StaticSlot<LevelType> g_levelType("LevelsManager.LevelType", LevelType::Default);
}  // namespace

LevelsManager::LevelInfo LevelsManager::GetCurrentLevelInfo() { return LevelInfo{*g_levelType}; }

void LevelsManager::SetCurrentLevelType(LevelType levelType) {
    g_levelType = levelType;
}

}  // namespace Vantu::Managers
