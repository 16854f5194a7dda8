#include "entities/effects/EffectTypes.h"

#include "entities/effects/BombExplosionParticle.h"
#include "entities/effects/CatapultTargetParticle.h"
#include "entities/effects/SkipitParticle.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterEffectTypes() {
    TypeRegistry::RegisterComponent<SkipitParticle>("SkipitParticle");
    TypeRegistry::RegisterComponent<BombExplosionParticle>("BombExplosionParticle");
    TypeRegistry::RegisterComponent<CatapultTargetParticle>("CatapultTargetParticle");
}

}  // namespace Vantu::Entities
