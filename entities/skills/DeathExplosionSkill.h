#pragma once
#include "core/services/tweens/Tween.h"
#include "entities/skills/DeathEffectSkill.h"

namespace Vantu::Entities {

/// A unit that blows up when it dies: its body hops a little forward (to a
/// random side) over the delay, then everything of another side around it
/// takes a share of its attack.
class DeathExplosionSkill : public DeathEffectSkill {
public:
    /// Schedules the explosion and starts the hop.
    void StartEffect() override;
    void ApplyEffect() override;

    VANTU_DECLARE_FIELDS()

private:
    float _damageFactor = 0.5f;
    float _damageRadius = 2.0f;
    float _maxOffsetAngle = 90.0f;
    float _flyOffset = 1.5f;
    TweenPtr _hop;
};

}  // namespace Vantu::Entities
