#pragma once
#include "core/types/EntityTypes.h"
#include "entities/units/MortalEntityStats.h"

#include <functional>

namespace Vantu::Entities {
class MortalEntity;
class ArmyController;
}  // namespace Vantu::Entities

namespace Vantu {
class IGameService;
class ISceneService;
class IPoolService;
}  // namespace Vantu

namespace Vantu::Managers {

/// The one way battle entities come into a battle. It takes a pooled copy
/// of the kind's class and, while the copy is still inactive, gives it its
/// stats and its side; only then is it activated and announced, so its reset
/// phase and everybody who hears of it see both set. Static, no state.
class CharacterManager {
public:
    using PreCreate = std::function<void(Entities::MortalEntity*)>;

    /// What to create, for which side, with which stats.
    struct MortalEntityCreateData {
        Vantu::ArmyType ArmyType = Vantu::ArmyType::Neutral;
        Vantu::MortalEntityType MortalEntityType = Vantu::MortalEntityType::None;
        MortalEntityStats Stats;
        /// Whether a created character is announced with OnCharacterCreated.
        bool SendCharacterCreatedCallback = true;

        /// The kind's stats at the side's level, from the stats manager.
        MortalEntityCreateData(Vantu::ArmyType armyType, Vantu::MortalEntityType mortalEntityType);
        MortalEntityCreateData(Vantu::ArmyType armyType, Vantu::MortalEntityType mortalEntityType,
                               const MortalEntityStats& stats);
    };

    static void Init() {}

    static Entities::MortalEntity* CreateMortalEntity(ArmyType armyType, MortalEntityType entityType);
    static Entities::MortalEntity* CreateMortalEntity(ArmyType armyType, MortalEntityType entityType,
                                                      const PreCreate& preCreate);
    static Entities::MortalEntity* CreateMortalEntity(const MortalEntityCreateData& data);
    /// Takes a copy of the kind's class from its pool. Before the copy is
    /// activated: `preCreate` (when given), the stats, the side, then
    /// OnMortalEntityPreCreated. After activation: OnCharacterCreated for a
    /// character (when asked for, in a battle scene, once the level has
    /// started) and its physics switched on, OnMortalEntityCreated, then the
    /// side's created event (none for Neutral). Null, with nothing announced,
    /// when no copy can be taken (a pool-service failure propagates).
    static Entities::MortalEntity* CreateMortalEntity(const MortalEntityCreateData& data, const PreCreate& preCreate);

    /// Registers the entity with that side's controller (also how towers,
    /// totems and placed entities get or change their side).
    static void DistributeEntity(Entities::MortalEntity* entity, ArmyType armyType);

private:
    static void RegisterEnityInArmy(Entities::MortalEntity* entity, Entities::ArmyController* armyController);
};

}  // namespace Vantu::Managers
