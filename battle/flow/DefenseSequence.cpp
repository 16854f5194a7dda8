#include "battle/flow/DefenseSequence.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"

#include <engine/loop/Waits.h>

namespace Vantu::Flow {

bool DefenseSequence::HasTowersAliveByArmy(ArmyType armyType) {
    return armyType != ArmyType::Player || BattleSequence::HasTowersAliveByArmy(armyType);
}

void DefenseSequence::OnLevelTimerTick(int time) {
    if (time <= 0) LevelTimerEnd();
}

Routine DefenseSequence::BattleTimeCoroutine() { co_await NextFrame{}; }

void DefenseSequence::LevelTimerEnd() {
    if (_levelTimerEnded) return;
    _levelTimerEnded = true;
    IGameService* game = Services::Game();
    if (game == nullptr || game->IsBattleOver()) return;
    game->BattleOver(false);
    game->Victory();
    for (const auto& [side, army] : Managers::ArmyManager::Armies()) {
        if (side != ArmyType::Player && army != nullptr) army->KillAllEntities();
    }
}

}  // namespace Vantu::Flow
