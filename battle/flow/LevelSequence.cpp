#include "core/app/LevelSequence.h"

#include "entities/framework/army/ArmyManager.h"

#include <engine/core/StaticState.h>

namespace Vantu {

namespace {
ILevelSequence* g_instance = nullptr;
}  // namespace

ILevelSequence* LevelSequence::Instance() { return g_instance; }

void LevelSequence::SetInstance(ILevelSequence* sequence) {
    g_instance = sequence;
    StaticState::Register("LevelSequence", [] { g_instance = nullptr; });
    if (sequence != nullptr) Managers::ArmyManager::ClearArmies();
}

void LevelSequence::ClearInstance(ILevelSequence* sequence) {
    if (g_instance == sequence) g_instance = nullptr;
}

}  // namespace Vantu
