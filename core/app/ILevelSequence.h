#pragma once
#include "core/types/EntityTypes.h"

#include <vector>

namespace Vantu::Entities {
class MortalEntity;
class UnitsSpawnBuilding;
}  // namespace Vantu::Entities

namespace Vantu {

/// The current level's battle sequence, as the battle entities use it:
/// the level's unit kinds, its standalone units and spawn buildings, and
/// the global target of a unit.
class ILevelSequence {
public:
    virtual ~ILevelSequence() = default;

    /// The unit kinds of the level, without duplicates (empty when
    /// `ignoreStandaloneUnits`); Neutral selects every side.
    virtual std::vector<MortalEntityType> GetLevelUnits(ArmyType armyType, bool ignoreStandaloneUnits) = 0;
    /// Adds the entity to the level's standalone units unless it is there.
    virtual void RegisterStandaloneUnit(Entities::MortalEntity* entity) = 0;
    /// Adds a spawn building whose waves the sequence then drives.
    virtual void RegisterUnitsSpawnBuilding(Entities::UnitsSpawnBuilding* building) = 0;
    /// Adds a neutral unit kind to the level's list once.
    virtual void RegisterNeutralUnityType(MortalEntityType type) = 0;
    /// The global target of `sender`; false and null when there is none.
    virtual bool TryGetNearTarget(Entities::MortalEntity* sender, Entities::MortalEntity*& nearTarget) = 0;
    /// Whether units may pick towers as targets.
    virtual bool IsTowerTargetingAvailable() { return true; }
};

}  // namespace Vantu
