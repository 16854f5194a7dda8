/*
 * Adds to a tower battle a place for each player unit to return to and a countdown that ends in
 * victory. Creation and death events keep a map from unit to pooled marker, and TryGetNearTarget
 * gives a player unit its marker as the target. StartGame starts the countdown routine, which
 * feeds the bar each frame and calls LevelTimerEnd unless the battle ended first. Markers go back
 * to the pool through ReleaseMarker or, for those still held, when the sequence is destroyed.
 */
#include "battle/flow/DefenseSequence.h"

#include "battle/config/LevelsConfig.h"
#include "battle/screens/DefenseLevelUI.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/services/pools/IPoolService.h"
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

void DefenseSequence::Subscribe() {
    BattleSequence::Subscribe();
    GameEvents::OnMortalEntityCreated =
        GameEvents::OnMortalEntityCreated + HANDLER(this, DefenseSequence::OnMortalEntityCreated);
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied + HANDLER(this, DefenseSequence::OnMortalEntityDied);
}

void DefenseSequence::Unsubscribe() {
    BattleSequence::Unsubscribe();
    GameEvents::OnMortalEntityCreated =
        GameEvents::OnMortalEntityCreated - HANDLER(this, DefenseSequence::OnMortalEntityCreated);
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied - HANDLER(this, DefenseSequence::OnMortalEntityDied);
}

void DefenseSequence::OnDestroy() {
    BattleSequence::OnDestroy();
    // The pools outlive the scene: its markers go back rather than stay taken.
    for (auto& [unit, marker] : _unitsBasePositions) {
        if (Entities::NullEntity* live = marker.Get()) live->ReturnToPool();
    }
    _unitsBasePositions.clear();
}

void DefenseSequence::StartGame(bool initial) {
    BattleSequence::StartGame(initial);
    // A second start drops the running countdown; two side by side would both write to the bar and
    // both head for LevelTimerEnd.
    StopRoutine(_defenseTimer);
    _defenseTimer = StartRoutine(DefenseTimer());
}

bool DefenseSequence::HasTowersAliveByArmy(ArmyType armyType) {
    return armyType != ArmyType::Player || BattleSequence::HasTowersAliveByArmy(armyType);
}

void DefenseSequence::OnLevelTimerTick(int time) { (void)time; }

// Base markers.

bool DefenseSequence::TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) {
    ArmyType side = ArmyType::Neutral;
    if (sender == nullptr || !sender->TryGetArmyType(side) || side != ArmyType::Player) {
        return BattleSequence::TryGetNearTarget(sender, nearTarget);
    }
    // A unit that never came through the factory has no marker, and so no place to hold.
    nearTarget = BaseMarkerOf(sender);
    return nearTarget != nullptr;
}

Entities::NullEntity* DefenseSequence::BaseMarkerOf(const Entities::MortalEntity* unit) const {
    const auto found = _unitsBasePositions.find(unit);
    return found != _unitsBasePositions.end() ? found->second.Get() : nullptr;
}

void DefenseSequence::OnMortalEntityCreated(Entities::MortalEntity* entity) {
    ArmyType side = ArmyType::Neutral;
    if (entity == nullptr || !entity->TryGetArmyType(side) || side != ArmyType::Player) return;
    IPoolService* pools = Services::Pools();
    if (pools == nullptr) return;
    // A unit taken again from its pool without a death in between keeps one marker.
    ReleaseMarker(entity);
    auto* marker = pools->TakeElement<Entities::NullEntity>();
    if (marker == nullptr) return;
    // This position serves for the current frame; PlaceMarkerLater sets it again on the next one.
    marker->transform()->SetPosition(entity->Position());
    // The old marker has to be released before this write: overwriting the entry would lose the
    // reference through which it goes back to the pool.
    _unitsBasePositions[entity] = Ref<Entities::NullEntity>(marker);
    StartRoutine(PlaceMarkerLater(Ref<Entities::MortalEntity>(entity), Ref<Entities::NullEntity>(marker)));
}

Routine DefenseSequence::PlaceMarkerLater(Ref<Entities::MortalEntity> unit, Ref<Entities::NullEntity> marker) {
    co_await NextFrame{};
    Entities::MortalEntity* live = unit.Get();
    // During the wait the unit may have died or been given another marker. The released marker may
    // by then serve a different unit, so only the one still mapped to this unit is moved.
    if (live == nullptr || marker.Get() == nullptr || BaseMarkerOf(live) != marker.Get()) co_return;
    marker->transform()->SetPosition(live->Position());
}

// Only player units have markers; the side is not asked, as a dying unit has already left its army.
void DefenseSequence::OnMortalEntityDied(Entities::MortalEntity* entity) { ReleaseMarker(entity); }

void DefenseSequence::ReleaseMarker(Entities::MortalEntity* unit) {
    const auto found = _unitsBasePositions.find(unit);
    if (found == _unitsBasePositions.end()) return;
    if (Entities::NullEntity* marker = found->second.Get()) marker->ReturnToPool();
    // The key is a bare address that a later unit may share, so a stale entry must not stay
    // behind.
    _unitsBasePositions.erase(found);
}

Routine DefenseSequence::BattleTimeCoroutine() { co_await NextFrame{}; }

Routine DefenseSequence::DefenseTimer() {
    co_await NextFrame{};
    const ::LevelsConfig* config = Configs::Get<::LevelsConfig>();
    // With no config the time is zero: the first pass leaves it at or below zero and the victory
    // follows a frame later.
    float time = config != nullptr ? static_cast<float>(config->DefenceLevelDuration) : 0.0f;
    if (UI::DefenseLevelUI* bar = DefenseBar()) {
        bar->SetupTime(time);
        bar->ShowTimerPanel();
    }
    while (true) {
        // The exit test comes after the frame wait, so the bar shows the last value for a frame
        // before it is hidden. With 0.02 left and frames of 0.016, the first pass leaves 0.004 and
        // goes on, the second reaches -0.012 and ends the loop.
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
    // A frame has passed since the loop last asked, and the battle may have ended in it.
    if (game == nullptr || game->IsBattleOver()) return;
    game->BattleOver(false);
    game->Victory();
    // The armies are killed only after the result is declared, so their deaths cannot come before
    // it.
    for (const auto& [side, army] : Managers::ArmyManager::Armies()) {
        if (side != ArmyType::Player && army != nullptr) army->KillAllEntities();
    }
}

}  // namespace Vantu::Flow
