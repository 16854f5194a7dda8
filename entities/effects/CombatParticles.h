#pragma once
#include "entities/effects/EntityTargetParticle.h"
#include "entities/effects/ParticlePoolable.h"

namespace Vantu::Entities {

// The one-shot combat effects that do nothing beyond playing where they are
// placed (or on the entity they follow): each is a class of its own so that
// it has a pool of its own, prewarmed with its own count.

/// The flames on an entity taking burn damage, attached to it one unit above its origin.
class BurnParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// A cannonball's impact, where the ball landed.
class CannonBallParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// A catapult ball's impact, where the ball landed.
class CatapultBallParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 4; }
};

/// A neutral energy crystal broken, where it stood.
class CaptureEnergyParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// A neutral tower taken by a side, where it stood.
class CaptureTowerParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// A neutral crate of units broken open, where it stood.
class CaptureUnitBoxParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// A fireball shot's impact, where it landed.
class FireBallParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The frost on an entity stunned by a frost attack, attached to it.
class FrostParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// A grenade's or a cluster part's blast, where it landed.
class GrenadeParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 3; }
};

/// The acid on an entity hit by an acid zone, attached to it one unit above its origin.
class AcidParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// The burst around a unit a power gate has just upgraded, where it stands.
class SpawnPowerUpGatesParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
};

/// The explosion of a unit whose death blows up around it.
class GyroDeathParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 3; }
};

/// The burst behind a unit that breaks into smaller ones when it dies.
class BreadDeathParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// The mark on the area of an arrows-hail spell, for the hail's lifetime.
class SpellArrowsTargetParticle : public EntityTargetParticle {
public:
    int GetPoolStartElementsCount() const override { return 3; }
};

/// The splash of an energy bottle spell, at the point it was cast.
class SpellEnergyBottleParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The impact of a fireball or meteor spell, at the point it was cast.
class SpellFireBallParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The aim marker of the fireball spells, kept until the impact.
class SpellFireballTargetParticle : public EntityTargetParticle {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The trail a meteor drags along its flight.
class SpellFireballTrailParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// The ring of fire of a fire-circle skill, at its host.
class SpellFireCircleParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The ice rain over the area of an ice-rain spell.
class SpellIceRainParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The shock of a knight hero's skill, at the centre of its splash.
class SpellKnightHeroParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// The collapse of a standalone unit spawner, where it stood.
class SmallSpawnerDestructParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The sweep of a splash attack, turned the way the attack faces.
class SplashParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The shock of a unit whose death stuns around it.
class StunDeathParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 3; }
};

/// The splinters of a barrel or a totem that broke, where it stood.
class BarellDestructParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The mark on the spot a cannon's shot will land; the cannon ends it.
class CannonTargetParticle : public EntityTargetParticle {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The coins bursting from a chest that broke, where it stood.
class CoinsChestParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 4; }
};

/// The shield's burst on the captured tower of a shielded opponent.
class CastleProtectedParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The green glow on an entity being healed, attached to it.
class HealParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

/// The glow on a unit standing inside a friendly totem's zone.
class TotemParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

/// The pieces of a power gate breaking apart. Pooled, though nothing plays it yet.
class PowerGatesDestructParticles : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 2; }
};

}  // namespace Vantu::Entities
