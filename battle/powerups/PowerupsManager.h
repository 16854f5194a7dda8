#pragma once
#include "battle/powerups/BasePowerup.h"

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vantu::Managers {

/// The battle powerups: one instance per kind and side, made through a
/// factory keyed by the powerup's class on first request. Static. The
/// look-up only (no enabling, ticking or game-over reset).
// STAND-IN: powerups
class PowerupsManager {
public:
    /// That side's powerup of class `powerup`, created and initialised for
    /// the side on first request; null (logged) for a class the factory lacks.
    static IBasePowerupState* Get(std::type_index powerup, ArmyType armyType);
    template <class T> static T* Get(ArmyType armyType) { return dynamic_cast<T*>(Get(typeid(T), armyType)); }

    /// Whether a powerup of the player's is on in this battle; false until
    /// the powerups are enabled in battle.
    // STAND-IN: powerups (the enabled powerups will answer)
    static bool IsAnyPlayerPowerupActivated();
    static void SetAnyPlayerPowerupActivated(bool activated);

    /// The factory's classes in registration order.
    static std::vector<std::type_index> FactoryTypes();
};

}  // namespace Vantu::Managers
