#pragma once
#include "entities/effects/ParticlePoolable.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class ArrowsHeilSpell;
class DamageZone;

/// The falling arrows of an arrows-hail spell. Its damage zone (a child,
/// off while the effect sleeps) is switched on by Init for the effect's
/// lifetime: it deals the spell's attack power over that lifetime, tick by
/// tick, and spares the caster's side.
class SpellArrowsHailParticles : public ParticlePoolable {
public:
    static constexpr float EXTRA_LIFETIME = 2.0f;

    int GetPoolStartElementsCount() const override { return 3; }
    void OnTakeFromPool() override;
    void Init(ArrowsHeilSpell* spell);
    DamageZone* Zone() const { return _damageZone.Get(); }

protected:
    void Awake() override;
    void OnEffectEnded() override;
    float GetExtraLifetime() const override { return EXTRA_LIFETIME; }

private:
    Ref<DamageZone> _damageZone;
};

}  // namespace Vantu::Entities
