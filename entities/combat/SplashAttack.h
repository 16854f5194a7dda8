#pragma once
#include "entities/combat/AttackModificator.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A cone-shaped area hit around an attack's main target. Its numbers are
/// read by the hosts that splash on their own terms (the bomb's blast).
///
/// The cone hit itself is not here yet: the fields are.
// STAND-IN: attack modificators
class SplashAttack : public AttackModificator {
public:
    /// The whole opening of the cone, in degrees.
    float Angle = 15.0f;
    /// The splash reaches this share of the host's attack radius.
    float RadiusFactor = 1.0f;
    float SplashDamageFactor = 0.7f;
    bool DisableParticles = false;

    VANTU_DECLARE_FIELDS()
};

}  // namespace Vantu::Entities
