#include "entities/zones/AcidDamageZone.h"

#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

void AcidDamageZone::HitEntity(MortalEntity* entity) {
    DamageZone::HitEntity(entity);
    if (entity == nullptr) return;
    // The entity's own effect list (one acid effect per entity, reset when
    // played again) comes with the presentation; until then every blow
    // places its own copy on the entity.
    // STAND-IN: entity presentation
    const Vector3 offset = Vector3::up() * ACID_PARTICLE_HEIGHT;
    if (AcidParticle* acid = TakePooledAt<AcidParticle>(entity->Position() + offset)) acid->ConnectTo(entity, offset);
}

}  // namespace Vantu::Entities
