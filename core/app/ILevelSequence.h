#pragma once
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

#include <vector>

namespace Vantu::Entities {
class MortalEntity;
class UnitsSpawnBuilding;
}  // namespace Vantu::Entities

namespace Vantu {

/// The battle state of the loaded battle scene, as the battle entities, the
/// game service and the inventory use it: the level's spawn buildings,
/// pre-placed units and neutral kinds, its player-card settings and the
/// global target of a unit. Reached through `LevelSequence::Instance()`,
/// which keeps naming the last battle scene's sequence until the next wakes.
class ILevelSequence {
public:
    virtual ~ILevelSequence() = default;

    /// Adds a spawn building once; the sequence starts its waves with the game.
    virtual void RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding* building) = 0;
    /// Adds the entity to the level's standalone units unless it is there.
    virtual void RegisterStandaloneUnit(Entities::MortalEntity* entity) = 0;
    /// Adds a neutral unit kind to the level's list once.
    virtual void RegisterNeutralUnityType(MortalEntityType type) = 0;
    /// The unit kinds of the level for a side, without duplicates in the
    /// base (Neutral selects every side); empty when `ignoreStandaloneUnits`.
    /// A tower battle appends its enemy drawers' kinds.
    virtual std::vector<MortalEntityType> GetLevelUnits(ArmyType armyType, bool ignoreStandaloneUnits) = 0;
    /// The level's own player cards (a scene setting).
    virtual std::vector<MortalEntityType> GetPlayerUnits() { return {}; }
    /// Unit kinds the player may not use on this level.
    virtual std::vector<MortalEntityType> GetExcludedPlayerUnits() { return {}; }
    /// Always false.
    virtual bool IsPlayerCardsOverrided() { return false; }
    /// Whether units may pick towers as targets.
    virtual bool IsTowerTargetingAvailable() { return true; }
    /// The global target near a position (bonus levels only); false and null otherwise.
    virtual bool TryGetNearTarget(const Vector3& position, Entities::MortalEntity*& nearTarget) {
        (void)position;
        nearTarget = nullptr;
        return false;
    }
    /// The global target of `sender`; false and null when there is none.
    virtual bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) = 0;
    /// Whether the player may draw there; true in the base.
    virtual bool CanDrawAtPosition(const Vector3& position) {
        (void)position;
        return true;
    }
};

}  // namespace Vantu
