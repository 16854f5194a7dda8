/*
 * Fills the engine's TypeRegistry with the string name of the Projectile base and of its concrete
 * kinds, so that serialized data can refer to a class by name. One function does it all: it
 * creates no projectile and keeps no state of its own, and the table it fills belongs to the
 * registry.
 */
#include "entities/combat/projectiles/ProjectileTypes.h"

#include "entities/combat/projectiles/Arrows.h"
#include "entities/combat/projectiles/BulletCritical.h"
#include "entities/combat/projectiles/CannonballCluster.h"
#include "entities/combat/projectiles/CatapultballIncendiary.h"
#include "entities/combat/projectiles/ClericBubbleBolt.h"
#include "entities/combat/projectiles/ImpactShots.h"
#include "entities/combat/projectiles/PierceBolts.h"
#include "entities/combat/projectiles/PlainShots.h"
#include "entities/combat/projectiles/SpellPointProjectiles.h"
#include "entities/combat/projectiles/SpellTotem.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

// Has to run before data naming these types is read. A new projectile class needs its own entry
// here before a template can use it.
void RegisterProjectileTypes() {
    // Registered so that references may name the base ({"type": "Projectile"}).
    TypeRegistry::RegisterComponent<Projectile>("Projectile");
    // Each string is the key that data carries. If a class is renamed, its string must stay as it
    // is unless the templates change with it.
    TypeRegistry::RegisterComponent<Arrow>("Arrow");
    TypeRegistry::RegisterComponent<ArrowMultiarrow>("ArrowMultiarrow");
    TypeRegistry::RegisterComponent<BallistaBolt>("BallistaBolt");
    TypeRegistry::RegisterComponent<BallistaPierceBolt>("BallistaPierceBolt");
    TypeRegistry::RegisterComponent<BallistaPierceBoltDouble>("BallistaPierceBoltDouble");
    TypeRegistry::RegisterComponent<Bullet>("Bullet");
    TypeRegistry::RegisterComponent<BulletCritical>("BulletCritical");
    TypeRegistry::RegisterComponent<Cannonball>("Cannonball");
    TypeRegistry::RegisterComponent<CannonballCluster>("CannonballCluster");
    TypeRegistry::RegisterComponent<Catapultball>("Catapultball");
    TypeRegistry::RegisterComponent<CatapultballIncendiary>("CatapultballIncendiary");
    TypeRegistry::RegisterComponent<ClericBolt>("ClericBolt");
    TypeRegistry::RegisterComponent<ClericBubbleBolt>("ClericBubbleBolt");
    TypeRegistry::RegisterComponent<ClusterPart>("ClusterPart");
    TypeRegistry::RegisterComponent<FireBall>("FireBall");
    // A key apart from "FireBall": this class adds the meteor meshes and the delayed return to the
    // pool, so the two names are not interchangeable.
    TypeRegistry::RegisterComponent<FireBallSpellProjectile>("FireBallSpellProjectile");
    TypeRegistry::RegisterComponent<Grenade>("Grenade");
    TypeRegistry::RegisterComponent<MeteorProjectile>("MeteorProjectile");
    TypeRegistry::RegisterComponent<SpellEnergyBottle>("SpellEnergyBottle");
    TypeRegistry::RegisterComponent<SpellIceRain>("SpellIceRain");
    TypeRegistry::RegisterComponent<SpellTotem>("SpellTotem");
    TypeRegistry::RegisterComponent<Sting>("Sting");
}

}  // namespace Vantu::Entities
