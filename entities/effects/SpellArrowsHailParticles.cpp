/*
 * Ties a damage zone to the life of a pooled effect: off when taken, on in Init, off again when
 * the effect ends.
 */
#include "entities/effects/SpellArrowsHailParticles.h"

#include "entities/combat/spells/ArrowsHeilSpell.h"
#include "entities/mortal/DamageZone.h"

#include <engine/core/GameObject.h>

namespace Vantu::Entities {

void SpellArrowsHailParticles::Awake() {
    ParticlePoolable::Awake();
    _damageZone = GetComponentInChildren<DamageZone>(true);
}

void SpellArrowsHailParticles::Init(ArrowsHeilSpell* spell) {
    DamageZone* zone = _damageZone.Get();
    if (zone == nullptr || spell == nullptr) return;
    zone->gameObject()->SetActive(true);
    // The lifetime is read once here, so a different one has to be set before Init or the damage
    // per tick will not match it.
    const float lifeTime = GetLifeTime();
    // With damage 90, a repeat delay of 0.5 and a lifetime of 3, each tick deals 15. A lifetime of
    // 0 gives 0 instead of a division by zero.
    zone->SetDamage(lifeTime > 0.0f ? spell->GetDamage() * zone->GetRepeatDelay() / lifeTime : 0.0f);
    ArmyType side = ArmyType::Neutral;
    spell->TryGetArmyType(side);
    zone->SetInvincibleArmy(side);
}

void SpellArrowsHailParticles::OnTakeFromPool() {
    // The zone deals damage only once Init has given it the spell's numbers.
    if (DamageZone* zone = _damageZone.Get()) zone->gameObject()->SetActive(false);
    ParticlePoolable::OnTakeFromPool();
}

void SpellArrowsHailParticles::OnEffectEnded() {
    ParticlePoolable::OnEffectEnded();
    if (DamageZone* zone = _damageZone.Get()) zone->gameObject()->SetActive(false);
}

}  // namespace Vantu::Entities
