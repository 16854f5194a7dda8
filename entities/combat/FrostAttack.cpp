#include "entities/combat/FrostAttack.h"

#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void FrostAttack::StunUnit(MortalEntity* mortalEntity) {
    StunAttack::StunUnit(mortalEntity);
    FrostParticle* frost = TakePooledAt<FrostParticle>(mortalEntity->Position());
    if (frost != nullptr) frost->ConnectTo(mortalEntity, Vector3::zero());
}

}  // namespace Vantu::Entities
