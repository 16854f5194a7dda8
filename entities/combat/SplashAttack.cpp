#include "entities/combat/SplashAttack.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(SplashAttack, AttackModificator, Angle, RadiusFactor, SplashDamageFactor, DisableParticles)

}  // namespace Vantu::Entities
