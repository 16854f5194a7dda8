#pragma once
#include "core/types/EntityTypes.h"

namespace Vantu::Entities {
class MortalEntity;
class Tower;
}  // namespace Vantu::Entities

namespace Vantu {

/// The classic battle's sequence, as towers and damage without an attacker use it.
class IBattleSequence {
public:
    virtual ~IBattleSequence() = default;

    /// Lists the tower once and follows its invasions.
    virtual void RegisterTower(Entities::Tower* tower) = 0;
    /// Whether a listed tower of that side has hit points left (a looted tower has none).
    virtual bool HasTowersAliveByArmy(ArmyType armyType) = 0;
    /// The nearest living tower of another side than the entity's, the first
    /// listed on a tie; false and null when there is none.
    virtual bool TryGetNearTower(Entities::MortalEntity* entity, Entities::Tower*& tower) = 0;
};

}  // namespace Vantu
