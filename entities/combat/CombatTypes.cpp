/*
 * Binds the component classes of the attack code to the strings under which the type registry
 * knows them, all in one call.
 */
#include "entities/combat/CombatTypes.h"

#include "entities/combat/AttackForce.h"
#include "entities/combat/BurnPeriodicDamage.h"
#include "entities/combat/CriticalChance.h"
#include "entities/combat/DestinationAttack.h"
#include "entities/combat/FrostAttack.h"
#include "entities/combat/LineAttack.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/ProjectilePosition.h"
#include "entities/combat/SplashAttack.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

// Templates refer to the strings, so changing one breaks the templates that use it, while a class
// can be renamed as long as its string stays. A new modificator needs a line of its own here, even
// when its base class is already registered.
void RegisterCombatTypes() {
    TypeRegistry::RegisterComponent<AttackForce>("AttackForce");
    TypeRegistry::RegisterComponent<AttackPeriodicDamage>("AttackPeriodicDamage");
    TypeRegistry::RegisterComponent<BurnPeriodicDamage>("BurnPeriodicDamage");
    TypeRegistry::RegisterComponent<CriticalChance>("CriticalChance");
    TypeRegistry::RegisterComponent<DestinationAttack>("DestinationAttack");
    // The class comes in through FrostAttack.h, which includes it as its base.
    TypeRegistry::RegisterComponent<StunAttack>("StunAttack");
    TypeRegistry::RegisterComponent<FrostAttack>("FrostAttack");
    TypeRegistry::RegisterComponent<LineAttack>("LineAttack");
    TypeRegistry::RegisterComponent<ProjectileAttack>("ProjectileAttack");
    TypeRegistry::RegisterComponent<ProjectilePosition>("ProjectilePosition");
    TypeRegistry::RegisterComponent<SplashAttack>("SplashAttack");
}

}  // namespace Vantu::Entities
