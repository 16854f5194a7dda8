/*
 * Lets the base class deal the tick, then takes flames from the pool and connects them to the
 * victim at the height where they were placed.
 */
#include "entities/combat/BurnPeriodicDamage.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void BurnPeriodicDamage::HitEnemy(MortalEntity* entity, AttackCommand& attackCommand) {
    AttackPeriodicDamage::HitEnemy(entity, attackCommand);
    IPoolService* pools = Services::Pools();
    // The tick has already been dealt, so without a pool service just the flames are missing.
    if (pools == nullptr) return;
    const Vector3 offset = Vector3::up() * BURN_PARTICLE_HEIGHT;
    const Vector3 position = entity->Position() + offset;
    BurnParticle* flames = pools->TakeElement<BurnParticle>(
        [position](BurnParticle* taken) { taken->transform()->SetPosition(position); });
    if (flames != nullptr) flames->ConnectTo(entity, offset);
}

}  // namespace Vantu::Entities
