#pragma once
#include "core/types/EntityTypes.h"

#include <engine/core/Delegate.h>
#include <engine/core/Ref.h>

#include <map>
#include <vector>

namespace Vantu::Entities {
class ArmyController;
class MortalEntity;
class Tower;
}  // namespace Vantu::Entities

namespace Vantu {

class BotBrain;

/// The tower battle's sequence (story, revenge and PvP levels, and the
/// defense and journey kinds), as towers, bots, the game service and the
/// screens use it. Reached through `BattleSequence::Instance()`.
class IBattleSequence {
public:
    virtual ~IBattleSequence() = default;

    /// Lists the tower once and follows its invasions.
    virtual void RegisterTower(Entities::Tower* tower) = 0;
    /// The nearest living tower of another side than the entity's, the first
    /// listed on a tie; false and null when there is none.
    virtual bool TryGetNearTower(Entities::MortalEntity* entity, Entities::Tower*& tower) = 0;
    /// Raised each time a listed tower is invaded, with the invading army.
    Delegate<Entities::Tower*, Entities::ArmyController*> OnTowerInvaded;
    /// Whether a listed tower of that side has hit points left (a looted tower has none).
    virtual bool HasTowersAliveByArmy(ArmyType armyType) = 0;
    /// The listed towers of that side, in listing order.
    virtual std::vector<Entities::Tower*> GetTowersByArmy(ArmyType armyType) { (void)armyType; return {}; }
    /// The bot brain of each enemy drawer's side.
    virtual const std::map<ArmyType, Ref<BotBrain>>& AliveBotBrains() {
        static const std::map<ArmyType, Ref<BotBrain>> none;
        return none;
    }
    /// Spells the side has cast in this battle.
    virtual int GetUsedSpellsCount(ArmyType armyType) { (void)armyType; return 0; }
    /// The distinct unit kinds of the enemy drawers' waves.
    virtual std::vector<MortalEntityType> GetEnemyUnits() { return {}; }
};

}  // namespace Vantu
