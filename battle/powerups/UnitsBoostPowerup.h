#pragma once
#include "battle/powerups/BasePowerup.h"
#include "entities/units/MortalEntityStatsModifier.h"

#include <engine/core/Delegate.h>

#include <memory>
#include <typeindex>
#include <vector>

namespace Vantu {

struct ArmyDrawSettings;

/// What the speed and the strength powerups share: while enabled, the
/// side's drawing trail takes the kind's colour, every ground or air unit
/// the side creates gets the kind's stats modifiers before it wakes and its
/// effect once it is out. Units made before the powerup was enabled keep
/// their stats; the settings are read again for every unit.
class UnitsBoostPowerup : public BasePowerup {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The kind's trail look in the settings in force; null without a config.
    virtual const ArmyDrawSettings* DrawSettings() const = 0;
    /// Fresh modifiers for one unit from the settings in force; none without a config.
    virtual std::vector<std::shared_ptr<MortalEntityStatsModifier>> MakeModifiers() const = 0;
    virtual std::type_index TowerParticles() const = 0;
    virtual std::type_index UnitParticles() const = 0;

private:
    using EntityHandler = Handler<Entities::MortalEntity*>;
    // Subscribed and unsubscribed with the same spelling, as handler identity asks.
    EntityHandler PreCreatedHandler();
    EntityHandler CreatedHandler();
    void OnMortalEntityPreCreated(Entities::MortalEntity* entity);
    void OnMortalEntityCreated(Entities::MortalEntity* entity);
};

}  // namespace Vantu
