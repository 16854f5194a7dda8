#pragma once
#include "entities/mortal/EntityHealthStates.h"

namespace Vantu::Entities {

class Tower;
class ArmyController;

/// The damage looks of a tower. They also refresh when the tower is invaded
/// or destroyed, and the enemy's last tower keeps its fully destroyed look
/// hidden while it is looted, until the game is over.
class TowerHealthStates : public EntityHealthStates {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    int OverrideStatesLenght() const override;
    void OnGameOver();


protected:
    void Awake() override;

private:
    void OnTowerInvaded(ArmyController* invadeArmy);

    Ref<Tower> _towerOwner;
    bool _useFullStateLenght = false;
};

}  // namespace Vantu::Entities
