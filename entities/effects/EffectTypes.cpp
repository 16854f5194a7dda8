/*
 * Binds the effect component classes to string names in the engine's type registry. The includes
 * supply the class definitions, and the single function below pairs each class with its name.
 * Nothing here runs by itself, so the function has to be called before an effect is looked up by
 * name.
 */
#include "entities/effects/EffectTypes.h"

#include "entities/effects/ArrowParticle.h"
#include "entities/effects/BombExplosionParticle.h"
#include "entities/effects/BuildParticles.h"
#include "entities/effects/CastleBuildParticle.h"
#include "entities/effects/CatapultBallIncendiaryParticle.h"
#include "entities/effects/CastleParticles.h"
#include "entities/effects/CatapultTargetParticle.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/EntityParticle.h"
#include "entities/effects/EntityParticlesContainer.h"
#include "entities/effects/PowerupParticles.h"
#include "entities/effects/SkipitParticle.h"
#include "entities/effects/SpawnParticles.h"
#include "entities/effects/SpellArrowsHailParticles.h"
#include "entities/effects/WhirlwindParticle.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Entities {

// Each string repeats its class name, but the compiler doesn't tie the two together: renaming a
// class leaves the string as it was, and a mistyped string still compiles. Declaring a new effect
// in CombatParticles.h does not register it; it also needs a line here.
void RegisterEffectTypes() {
    TypeRegistry::RegisterComponent<SkipitParticle>("SkipitParticle");
    TypeRegistry::RegisterComponent<BombExplosionParticle>("BombExplosionParticle");
    // This mark derives from EntityTargetParticle, as do SpellArrowsTargetParticle,
    // SpellFireballTargetParticle and CannonTargetParticle further down. Each is registered under
    // its own name, and the shared base gets no line here.
    TypeRegistry::RegisterComponent<CatapultTargetParticle>("CatapultTargetParticle");
    TypeRegistry::RegisterComponent<BurnParticle>("BurnParticle");
    TypeRegistry::RegisterComponent<CannonBallParticle>("CannonBallParticle");
    TypeRegistry::RegisterComponent<CatapultBallParticle>("CatapultBallParticle");
    TypeRegistry::RegisterComponent<CaptureEnergyParticles>("CaptureEnergyParticles");
    TypeRegistry::RegisterComponent<CaptureTowerParticles>("CaptureTowerParticles");
    TypeRegistry::RegisterComponent<CaptureUnitBoxParticles>("CaptureUnitBoxParticles");
    TypeRegistry::RegisterComponent<FireBallParticle>("FireBallParticle");
    TypeRegistry::RegisterComponent<FrostParticle>("FrostParticle");
    TypeRegistry::RegisterComponent<GrenadeParticle>("GrenadeParticle");
    TypeRegistry::RegisterComponent<GyroDeathParticle>("GyroDeathParticle");
    TypeRegistry::RegisterComponent<BreadDeathParticle>("BreadDeathParticle");
    TypeRegistry::RegisterComponent<SpellArrowsTargetParticle>("SpellArrowsTargetParticle");
    // Spelled Hail here, while the spell itself is registered as ArrowsHeilSpell. The two strings
    // are separate names, so neither can be built from the other.
    TypeRegistry::RegisterComponent<SpellArrowsHailParticles>("SpellArrowsHailParticles");
    TypeRegistry::RegisterComponent<SpellEnergyBottleParticle>("SpellEnergyBottleParticle");
    TypeRegistry::RegisterComponent<SpellFireBallParticle>("SpellFireBallParticle");
    TypeRegistry::RegisterComponent<SpellFireballTargetParticle>("SpellFireballTargetParticle");
    TypeRegistry::RegisterComponent<SpellFireballTrailParticle>("SpellFireballTrailParticle");
    TypeRegistry::RegisterComponent<SpellFireCircleParticle>("SpellFireCircleParticle");
    TypeRegistry::RegisterComponent<SpellIceRainParticles>("SpellIceRainParticles");
    TypeRegistry::RegisterComponent<SpellKnightHeroParticle>("SpellKnightHeroParticle");
    TypeRegistry::RegisterComponent<SmallSpawnerDestructParticle>("SmallSpawnerDestructParticle");
    TypeRegistry::RegisterComponent<SplashParticle>("SplashParticle");
    TypeRegistry::RegisterComponent<StunDeathParticle>("StunDeathParticle");
    TypeRegistry::RegisterComponent<WhirlwindParticle>("WhirlwindParticle");
    // This class and the next define serialized fields (_spawnOffset here, _damageFactorPerTick
    // and _damageZone there), unlike the effects in CombatParticles.h, which override just the
    // pool count.
    TypeRegistry::RegisterComponent<ArrowParticle>("ArrowParticle");
    TypeRegistry::RegisterComponent<CatapultBallIncendiaryParticle>("CatapultBallIncendiaryParticle");
    TypeRegistry::RegisterComponent<BarellDestructParticles>("BarellDestructParticles");
    TypeRegistry::RegisterComponent<CannonTargetParticle>("CannonTargetParticle");
    TypeRegistry::RegisterComponent<CoinsChestParticles>("CoinsChestParticles");
    TypeRegistry::RegisterComponent<CastleProtectedParticles>("CastleProtectedParticles");
    TypeRegistry::RegisterComponent<AcidParticle>("AcidParticle");
    TypeRegistry::RegisterComponent<SpawnPowerUpGatesParticle>("SpawnPowerUpGatesParticle");
    TypeRegistry::RegisterComponent<HealParticle>("HealParticle");
    TypeRegistry::RegisterComponent<TotemParticle>("TotemParticle");
    TypeRegistry::RegisterComponent<PowerGatesDestructParticles>("PowerGatesDestructParticles");
    TypeRegistry::RegisterComponent<SpawnParticlePlayer>("SpawnParticlePlayer");
    TypeRegistry::RegisterComponent<SpawnParticleEnemy>("SpawnParticleEnemy");
    // SpeedX2 and StrongX2 each have a plain and a Tower type, while DoubleEnergy and MeteorShower
    // have a Tower type alone. Code that builds a name by adding or dropping "Tower" would
    // therefore miss for those two.
    TypeRegistry::RegisterComponent<SpeedX2PowerupParticles>("SpeedX2PowerupParticles");
    TypeRegistry::RegisterComponent<SpeedX2PowerupTowerParticles>("SpeedX2PowerupTowerParticles");
    TypeRegistry::RegisterComponent<StrongX2PowerupParticles>("StrongX2PowerupParticles");
    TypeRegistry::RegisterComponent<StrongX2PowerupTowerParticles>("StrongX2PowerupTowerParticles");
    TypeRegistry::RegisterComponent<DoubleEnergyPowerupTowerParticles>("DoubleEnergyPowerupTowerParticles");
    TypeRegistry::RegisterComponent<MeteorShowerPowerupTowerParticles>("MeteorShowerPowerupTowerParticles");
    // A landing CastleBuildParticle takes this dust from its pool by type, at its own position,
    // after running the sender's callback and before returning itself.
    TypeRegistry::RegisterComponent<CastleBrickEndParticles>("CastleBrickEndParticles");
    // Derives from Element rather than ParticlePoolable, and returns to its pool when its flight
    // lands. When one awakes it also copies its own flight time into the shared FLY_TIME,
    // replacing the starting 0.2.
    TypeRegistry::RegisterComponent<CastleBuildParticle>("CastleBuildParticle");
    // An Entity that launches the bricks rather than an effect that plays: it takes each
    // CastleBuildParticle from the pool and has no pool count of its own.
    TypeRegistry::RegisterComponent<BuildParticles>("BuildParticles");
    TypeRegistry::RegisterComponent<CastleDestroyParticle>("CastleDestroyParticle");
    TypeRegistry::RegisterComponent<CastleLooseBricksParticle>("CastleLooseBricksParticle");
    TypeRegistry::RegisterComponent<CastlePartFireParticle>("CastlePartFireParticle");
    // No line uses a result of another, so a new type can be listed beside its relatives instead
    // of at the end.
    TypeRegistry::RegisterComponent<EntityParticle>("EntityParticle");
    TypeRegistry::RegisterComponent<EntityParticlesContainer>("EntityParticlesContainer");
}

}  // namespace Vantu::Entities
