#include "entities/effects/EffectTypes.h"

#include "entities/effects/SkipitParticle.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

void RegisterEffectTypes() { TypeRegistry::RegisterComponent<SkipitParticle>("SkipitParticle"); }

}  // namespace Vantu::Entities
