#pragma once
#include "battle/powerups/IBasePowerupState.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Object.h>

#include <typeindex>
#include <typeinfo>

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu {

/// The base of the battle powerups: one instance per kind and side, made by
/// the powerups manager and kept by the side's ArmyPowerups for the whole
/// run. Enabling announces the powerup and runs the kind's OnEnable;
/// disabling runs its OnDisable. An Object only so that the kinds' event
/// handlers carry an owner with an instance id.
class BasePowerup : public Object, public IBasePowerupState {
public:
    bool Enabled() const override { return _enabled; }
    virtual void Init(ArmyType armyType) { _armyType = armyType; }
    /// Each game frame while enabled.
    virtual void Update() {}
    /// The class name, e.g. "MeteorShowerPowerup".
    virtual const char* Name() const = 0;
    void Enable(CurrencyFlowReason itemFlowReason) override;
    void Disable() override;
    ArmyType armyType() const { return _armyType; }

protected:
    /// Hands the kind's bricks multiplier to the castle looting.
    virtual void OnEnable();
    virtual void OnDisable() {}

    /// Plays a pooled effect of class T on every tower of the powerup's
    /// side, attached 2 units above it; bonus levels show none.
    template <class T> void PlayParticlesOnTowers() const { PlayParticlesOnTowers(std::type_index(typeid(T))); }
    void PlayParticlesOnTowers(std::type_index effectClass) const;
    /// A ground or air unit of the powerup's side.
    virtual bool IsTargetEntity(const Entities::MortalEntity* entity) const;

    ArmyType _armyType = ArmyType::Neutral;
    bool _enabled = false;
};

}  // namespace Vantu
