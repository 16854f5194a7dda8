/*
 * Switches a damage zone on and off with the effect that carries it, and sets the zone's damage
 * and spared side from the shooter.
 */
#include "entities/effects/CatapultBallIncendiaryParticle.h"

#include "entities/mortal/DamageZone.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(CatapultBallIncendiaryParticle, ParticlePoolable, _damageFactorPerTick, _damageZone)

void CatapultBallIncendiaryParticle::OnEnable() {
    ParticlePoolable::OnEnable();
    // Needed on reuse, because the previous use left the zone off when its effect ended or its
    // sender had no side.
    SetZoneActive(true);
}

// Must run after OnEnable, which would switch the zone back on and undo the switch-off below.
void CatapultBallIncendiaryParticle::Init(MortalEntity* sender) {
    DamageZone* zone = _damageZone.Get();
    if (zone == nullptr) return;
    ArmyType side = ArmyType::Neutral;
    if (sender == nullptr || !sender->TryGetArmyType(side)) {
        SetZoneActive(false);
        return;
    }
    // The power is read once, here: 40 at the default factor 0.1 gives 4 per tick, and later
    // changes to the sender don't alter it.
    zone->SetDamage(sender->EntityData.AttackPower() * _damageFactorPerTick);
    zone->SetInvincibleArmy(side);
}

void CatapultBallIncendiaryParticle::OnEffectEnded() {
    SetZoneActive(false);
    ParticlePoolable::OnEffectEnded();
}

void CatapultBallIncendiaryParticle::SetZoneActive(bool active) {
    if (DamageZone* zone = _damageZone.Get()) zone->gameObject()->SetActive(active);
}

}  // namespace Vantu::Entities
