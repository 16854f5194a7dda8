#include "core/app/LevelSequence.h"

#include "entities/framework/army/ArmyManager.h"

namespace Vantu {

void LevelSequence::SetInstance(ILevelSequence* sequence) {
    CurrentInstance::SetInstance(sequence);
    if (sequence != nullptr) Managers::ArmyManager::ClearArmies();
}

}  // namespace Vantu
