#pragma once
#include "entities/effects/ParticlePoolable.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class DamageZone;
class MortalEntity;

/// The fire an incendiary catapult ball leaves where it lands: its damage
/// zone burns for the effect's lifetime, each tick dealing a share of the
/// shooter's attack power, and spares the shooter's side.
class CatapultBallIncendiaryParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 4; }

    /// Sets the zone's damage per tick from `sender`'s attack power now and
    /// spares its side. Without a sender (it has left the use it fired in)
    /// the fire burns nothing.
    void Init(MortalEntity* sender);
    DamageZone* Zone() const { return _damageZone.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;
    void OnEffectEnded() override;
    float GetExtraLifetime() const override { return 1.0f; }

private:
    void SetZoneActive(bool active);

    float _damageFactorPerTick = 0.1f;
    Ref<DamageZone> _damageZone;
};

}  // namespace Vantu::Entities
