/*
 * Decides how many damage looks a tower may show and when to refresh them. Awake hooks the tower's
 * own events, while Subscribe and Unsubscribe attach and detach the game's end event. Each of
 * these events leads to UpdateState, and OverrideStatesLenght holds back the last look until
 * OnGameOver sets the flag.
 */
#include "entities/mortal/TowerHealthStates.h"

#include "core/events/ServicesEvents.h"
#include "entities/mortal/Tower.h"

namespace Vantu::Entities {

void TowerHealthStates::Awake() {
    EntityHealthStates::Awake();
    Tower* tower = GetComponent<Tower>();
    _towerOwner = tower;
    if (tower == nullptr) return;
    tower->OnInvadeByArmy += HANDLER(this, TowerHealthStates::OnTowerInvaded);
    tower->OnDestroyed += HANDLER(this, EntityHealthStates::UpdateState);
}

void TowerHealthStates::Subscribe() {
    EntityHealthStates::Subscribe();
    const Handler<> onGameOver = HANDLER(this, TowerHealthStates::OnGameOver);
    // Removing the handler before adding it leaves one registration even if Subscribe runs twice.
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - onGameOver;
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver + onGameOver;
}

void TowerHealthStates::Unsubscribe() {
    EntityHealthStates::Unsubscribe();
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - HANDLER(this, TowerHealthStates::OnGameOver);
}

void TowerHealthStates::OnTowerInvaded(ArmyController* /*invadeArmy*/) { UpdateState(); }

void TowerHealthStates::OnGameOver() {
    // Set before the refresh, so that a count asked for during it is already the full one.
    _useFullStateLenght = true;
    UpdateState();
}

int TowerHealthStates::OverrideStatesLenght() const {
    const int all = EntityHealthStates::OverrideStatesLenght();
    const Tower* tower = _towerOwner.Get();
    if (_useFullStateLenght || tower == nullptr || Tower::IsTutorialLevel()) return all;
    // HasTowersAliveByArmy looks at hit points, so a standing tower keeps the full count. With 4
    // looks, a spent last enemy tower gets 3.
    if (tower->ArmyType == ArmyType::Player || Tower::HasTowersAliveByArmy(tower->ArmyType)) return all;
    // The enemy's last tower is being looted: its fully destroyed look waits for the game's end.
    return all - 1;
}

}  // namespace Vantu::Entities
