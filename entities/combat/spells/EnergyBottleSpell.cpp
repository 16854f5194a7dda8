/*
 * Pays out energy when the bottle lands, then waits on a tween before returning the spell.
 */
#include "entities/combat/spells/EnergyBottleSpell.h"

#include "core/managers/DrawEnergyManager.h"
#include "core/services/tweens/TweenExtensions.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(EnergyBottleSpell, SpellEntity, _returnDelay)

void EnergyBottleSpell::ApplyDestinationAttackHit(AttackCommand& /*attackCommand*/, Vector3 /*center*/) {
    ArmyType side = ArmyType::Neutral;
    if (TryGetArmyType(side)) Managers::DrawEnergyManager::AddEnergy(side, GetDamage(), true);
    // A further hit during the delay adds energy again but starts no second return.
    if (_returnTween != nullptr) return;
    _returnTween = TweenExtensions::TweenDelay(this, _returnDelay);
    if (_returnTween != nullptr) _returnTween->OnComplete([this] { Return(); });
}

void EnergyBottleSpell::OnReturnToPoolReturnDelay() {
    if (_returnTween == nullptr) return;
    TweenPtr tween = std::move(_returnTween);
    // The empty field lets the next use of this pooled copy start its own delay.
    _returnTween.reset();
    tween->Stop();
}

}  // namespace Vantu::Entities
