#include "battle/flow/DefenseSequence.h"

#include "battle/config/LevelsConfig.h"
#include "battle/screens/DefenseLevelUI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/services/ui/IUIController.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>

namespace Vantu::Flow {

namespace {

/// The defense bar, looked up each time: the UI scene may be missing.
UI::DefenseLevelUI* DefenseBar() {
    IUIController* ui = Services::UI();
    return ui != nullptr ? ui->GetPart<UI::DefenseLevelUI>() : nullptr;
}

bool IsBattleOver() {
    const IGameService* game = Services::Game();
    return game != nullptr && game->IsBattleOver();
}

}  // namespace

void DefenseSequence::StartGame(bool initial) {
    BattleSequence::StartGame(initial);
    StopRoutine(_defenseTimer);
    _defenseTimer = StartRoutine(DefenseTimer());
}

bool DefenseSequence::HasTowersAliveByArmy(ArmyType armyType) {
    return armyType != ArmyType::Player || BattleSequence::HasTowersAliveByArmy(armyType);
}

void DefenseSequence::OnLevelTimerTick(int time) { (void)time; }

Routine DefenseSequence::BattleTimeCoroutine() { co_await NextFrame{}; }

Routine DefenseSequence::DefenseTimer() {
    co_await NextFrame{};
    const ::LevelsConfig* config = Configs::Get<::LevelsConfig>();
    float time = config != nullptr ? static_cast<float>(config->DefenceLevelDuration) : 0.0f;
    if (UI::DefenseLevelUI* bar = DefenseBar()) {
        bar->SetupTime(time);
        bar->ShowTimerPanel();
    }
    while (true) {
        time -= Time::deltaTime();
        if (UI::DefenseLevelUI* bar = DefenseBar()) bar->UpdateTime(time);
        if (IsBattleOver()) co_return;
        co_await NextFrame{};
        if (time <= 0.0f) break;
    }
    if (UI::DefenseLevelUI* bar = DefenseBar()) bar->HideTimerPanel();
    LevelTimerEnd();
}

void DefenseSequence::LevelTimerEnd() {
    IGameService* game = Services::Game();
    if (game == nullptr || game->IsBattleOver()) return;
    game->BattleOver(false);
    game->Victory();
    for (const auto& [side, army] : Managers::ArmyManager::Armies()) {
        if (side != ArmyType::Player && army != nullptr) army->KillAllEntities();
    }
}

}  // namespace Vantu::Flow
