#include "entities/combat/BurnPeriodicDamage.h"

#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void BurnPeriodicDamage::HitEnemy(MortalEntity* entity, AttackCommand& attackCommand) {
    AttackPeriodicDamage::HitEnemy(entity, attackCommand);
    const Vector3 offset = Vector3::up() * BURN_PARTICLE_HEIGHT;
    BurnParticle* flames = TakePooledAt<BurnParticle>(entity->Position() + offset);
    if (flames != nullptr) flames->ConnectTo(entity, offset);
}

}  // namespace Vantu::Entities
