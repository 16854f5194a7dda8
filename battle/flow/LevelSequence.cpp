#include "core/app/LevelSequence.h"

#include "entities/framework/army/ArmyManager.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {

namespace {
StaticSlot<ILevelSequence*> g_instance("LevelSequence", nullptr);
}  // namespace

ILevelSequence* LevelSequence::Instance() { return *g_instance; }

void LevelSequence::SetInstance(ILevelSequence* sequence) {
    g_instance = sequence;
    if (sequence != nullptr) Managers::ArmyManager::ClearArmies();
}

void LevelSequence::ClearInstance(ILevelSequence* sequence) {
    if (*g_instance == sequence) g_instance = nullptr;
}

}  // namespace Vantu
