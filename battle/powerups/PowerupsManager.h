#pragma once
#include "battle/powerups/BasePowerup.h"
#include "meta/config/MetaConfig.h"

#include <string>

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vantu::Managers {

/// The battle powerups: one instance per kind and side (the player's and
/// the enemy's), made through a factory keyed by the powerup's class on
/// first request, ticked every game frame while enabled and all disabled
/// when the game ends or the services go down. Static; Init (from the
/// managers' bootstrap) subscribes it.
class PowerupsManager {
public:
    static void Init();

    /// That side's powerup of class `powerup`, created and initialised for
    /// the side on first request; null (logged) for a class the factory lacks
    /// or a side without powerups (the neutral one).
    static IBasePowerupState* Get(std::type_index powerup, ArmyType armyType);
    template <class T> static T* Get(ArmyType armyType) { return dynamic_cast<T*>(Get(typeid(T), armyType)); }

    /// The classes, in factory order, whose unlock entry's level the
    /// player's story level has reached; a class without an entry is never
    /// offered.
    static std::vector<std::type_index> GetAvailablePowerups();
    /// The first entry named `name`.
    static bool TryGetPowerupUnlockData(const std::vector<MetaConfig::PowerupUnlockData>& entries,
                                        const std::string& name, MetaConfig::PowerupUnlockData& entry);
    /// Whether one of the player's powerups is enabled.
    static bool IsAnyPlayerPowerupActivated();
    /// The player's enabled powerups.
    static std::vector<IBasePowerupState*> GetActivePlayerPowerups();
    /// Disables every powerup of every side, enabled or not.
    static void DisableAll();
    /// Ticks every side's enabled powerups.
    static void Update();
    /// The game is over or the services go down: DisableAll.
    static void OnDeInit();

    /// The factory's classes in registration order.
    static std::vector<std::type_index> FactoryTypes();
};

}  // namespace Vantu::Managers
