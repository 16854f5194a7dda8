#pragma once
#include "battle/powerups/IBasePowerupState.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// The base of the battle powerups: one instance per kind and side, made by
/// the powerups manager. Enabling announces the powerup and runs the kind's
/// OnEnable; disabling runs its OnDisable.
class BasePowerup : public IBasePowerupState {
public:
    bool Enabled() const override { return _enabled; }
    virtual void Init(ArmyType armyType) { _armyType = armyType; }
    virtual void Update() {}
    /// The class name, e.g. "MeteorShowerPowerup".
    virtual const char* Name() const = 0;
    void Enable(CurrencyFlowReason itemFlowReason) override;
    void Disable() override;
    ArmyType armyType() const { return _armyType; }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    ArmyType _armyType = ArmyType::Neutral;
    bool _enabled = false;
};

}  // namespace Vantu
