#pragma once
#include "entities/framework/MortalEntityPart.h"

#include <engine/math/Vector3.h>

namespace Vantu::Entities {

class AttackCommand;
class MortalEntity;

/// A component beside a mortal entity that changes what its attacks do. The
/// host gathers the modificators of its object when it is created and calls
/// them at the four stages of an attack: its start, the main target's hit,
/// every entity's hit, and a hit on a point.
///
/// Only the stages and the availability switch exist here; the kinds
/// (splash, stun, burn, critical, projectiles) bring their own effects.
// STAND-IN: attack modificators
class AttackModificator : public MortalEntityPart {
public:
    virtual void StartAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* /*enemy*/) {}
    virtual void ApplyMainTargetAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* /*enemy*/,
                                          Vector3 /*center*/) {}
    virtual void ApplyAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* /*enemy*/, Vector3 /*center*/) {}
    virtual void ApplyDestinationAttackHit(AttackCommand& /*attackCommand*/, Vector3 /*center*/) {}
    virtual bool CanUseModificator() const { return _isAvailable; }
    void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }

private:
    bool _isAvailable = true;
};

}  // namespace Vantu::Entities
