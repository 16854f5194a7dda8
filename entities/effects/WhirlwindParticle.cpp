/*
 * Hands the side on to the effect's army switcher; an effect that has none is left as it is.
 */
#include "entities/effects/WhirlwindParticle.h"

#include "entities/units/ArmyTypeSwitcher.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(WhirlwindParticle, ParticlePoolable, armyTypeSwitcher)

void WhirlwindParticle::Init(ArmyType armyType) {
    if (ArmyTypeSwitcher* switcher = armyTypeSwitcher.Get()) switcher->Init(armyType);
}

}  // namespace Vantu::Entities
