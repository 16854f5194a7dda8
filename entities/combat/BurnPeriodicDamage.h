#pragma once
#include "entities/combat/AttackPeriodicDamage.h"

namespace Vantu::Entities {

/// Periodic damage that shows flames on the victim at every tick.
class BurnPeriodicDamage : public AttackPeriodicDamage {
public:
    /// Where the flames sit above the victim's origin.
    static constexpr float BURN_PARTICLE_HEIGHT = 1.0f;

protected:
    void HitEnemy(MortalEntity* entity, AttackCommand& attackCommand) override;
};

}  // namespace Vantu::Entities
