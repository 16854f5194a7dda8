#pragma once
#include "battle/powerups/BasePowerup.h"
#include "core/util/Factory.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vantu {

/// The powerups of one side, one instance per class, made through the
/// powerups manager's factory and initialised for the side. Kept in creation
/// order: a side holds at most one of each kind, so a walk finds them, and
/// ticking and disabling go in the same order on every run.
class ArmyPowerups {
public:
    ArmyPowerups(ArmyType armyType, const ::Factory<BasePowerup>& factory) : _armyType(armyType), _factory(&factory) {}

    /// A new instance of the class for this side, in place of one there was
    /// (disabled first if it was on, so none of its effects outlive it).
    /// Null, with a warning, for a class the factory lacks.
    BasePowerup* Add(std::type_index powerup);
    bool Has(std::type_index powerup) const { return Get(powerup) != nullptr; }
    /// The side's instance of the class, or null.
    BasePowerup* Get(std::type_index powerup) const;

    template <class T> T* Add() { return dynamic_cast<T*>(Add(typeid(T))); }
    template <class T> bool Has() const { return Has(typeid(T)); }
    template <class T> T* Get() const { return dynamic_cast<T*>(Get(typeid(T))); }

    bool IsAnyPowerupActivated() const;
    /// The enabled instances, in creation order.
    std::vector<BasePowerup*> GetActivePowerups() const;
    /// Ticks the enabled instances.
    void Update();
    /// Disables every instance, enabled or not.
    void DisableAll();

    ArmyType armyType() const { return _armyType; }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<BasePowerup>>> _powerups;
    ArmyType _armyType;
    const ::Factory<BasePowerup>* _factory;
};

}  // namespace Vantu
