#pragma once
#include "battle/powerups/IBasePowerupState.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// The base of the battle powerups: one instance per kind and side, made by
/// the powerups manager: the side, the switch and the parameters (no
/// enabling, ticking or effect of each kind).
// STAND-IN: powerups
class BasePowerup : public IBasePowerupState {
public:
    virtual void Init(ArmyType armyType) { _armyType = armyType; }
    bool Enabled() const override { return _enabled; }
    ArmyType armyType() const { return _armyType; }
    /// The class name, e.g. "MeteorShowerPowerup".
    virtual const char* Name() const = 0;

protected:
    ArmyType _armyType = ArmyType::Neutral;
    bool _enabled = false;
};

}  // namespace Vantu
