/*
 * Adds a visual to the stun: once the base class has handled the entity, frost is taken from the
 * pool at its position and connected to it without an offset.
 */
#include "entities/combat/FrostAttack.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void FrostAttack::StunUnit(MortalEntity* mortalEntity) {
    StunAttack::StunUnit(mortalEntity);
    IPoolService* pools = Services::Pools();
    // The base stun has already run, so a missing pool service costs just the frost.
    if (pools == nullptr) return;
    const Vector3 position = mortalEntity->Position();
    FrostParticle* frost = pools->TakeElement<FrostParticle>(
        [position](FrostParticle* taken) { taken->transform()->SetPosition(position); });
    if (frost != nullptr) frost->ConnectTo(mortalEntity, Vector3::zero());
}

}  // namespace Vantu::Entities
