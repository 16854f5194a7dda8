/*
 * Runs the ordinary damage-zone hit first, then plays the acid particles on a non-null target.
 */
#include "entities/zones/AcidDamageZone.h"

#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

void AcidDamageZone::HitEntity(MortalEntity* entity) {
    DamageZone::HitEntity(entity);
    if (entity == nullptr) return;
    entity->PlayAcidParticles();
}

}  // namespace Vantu::Entities
