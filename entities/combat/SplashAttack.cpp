#include "entities/combat/SplashAttack.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(SplashAttack, AttackModificator, Angle, RadiusFactor, SplashDamageFactor, SplashApplyType,
                    DisableParticles)

}  // namespace Vantu::Entities

namespace Vantu::Entities {

// STAND-IN: attack modificators
void SplashAttack::StartAttackHit(AttackCommand&, MortalEntity*) {}
void SplashAttack::ApplyMainTargetAttackHit(AttackCommand&, MortalEntity*, Vector3) {}
void SplashAttack::ApplySplash(MortalEntity*, AttackCommand&, MortalEntity*, Vector3, bool, float, float, float,
                               std::vector<MortalEntity*>& targets) {
    targets.clear();
}
void SplashAttack::ApplyRadiusDamage(MortalEntity*, float, float) {}
std::vector<MortalEntity*> SplashAttack::CollectEnitites(Vector3, float, ArmyType) { return {}; }

}  // namespace Vantu::Entities
