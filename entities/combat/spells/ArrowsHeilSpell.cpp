/*
 * Carries out the whole cast in one call: it places a pooled hail and a pooled marker, raises the
 * event and returns the spell. No projectile is launched, and the hail works on after the spell is
 * gone.
 */
#include "entities/combat/spells/ArrowsHeilSpell.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/pools/IPoolService.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/SpellArrowsHailParticles.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void ArrowsHeilSpell::ApplySpell(Vector3 position) {
    transform()->SetPosition(position);
    IPoolService* pools = Services::Pools();
    auto* hail = pools->TakeElement<SpellArrowsHailParticles>(
        [position](SpellArrowsHailParticles* particles) { particles->transform()->SetPosition(position); });
    // Done while the spell is still in its army, which Return() below makes it leave.
    if (hail != nullptr) hail->Init(this);

    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    auto* marker = pools->TakeElement<SpellArrowsTargetParticle>(
        [position](SpellArrowsTargetParticle* particle) { particle->transform()->SetPosition(position); });
    if (marker != nullptr) {
        marker->SetArmy(side);
        // The marker lasts as long as the hail; without a hail it gets a lifetime of zero.
        marker->SetLifeTime(hail != nullptr ? hail->GetLifeTime() : 0.0f);
    }
    Raise(GameEvents::OnArrowsHeilSpellDestinated, side);
    Return();
}

}  // namespace Vantu::Entities
