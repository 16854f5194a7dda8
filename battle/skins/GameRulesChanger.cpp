/*
 * Adds the same amount of energy to player and enemy on every update, keeping no state itself.
 */
#include "battle/skins/GameRulesChanger.h"

#include "core/managers/DrawEnergyManager.h"

namespace Vantu {

void GameRulesChanger::Update() {
    Managers::DrawEnergyManager::AddEnergy(ArmyType::Player, 5, false);
    Managers::DrawEnergyManager::AddEnergy(ArmyType::Enemy, 5, false);
}

}  // namespace Vantu
