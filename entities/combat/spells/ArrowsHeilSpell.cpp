#include "entities/combat/spells/ArrowsHeilSpell.h"

#include "core/events/GameEvents.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/effects/SpellArrowsHailParticles.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void ArrowsHeilSpell::ApplySpell(Vector3 position) {
    transform()->SetPosition(position);
    auto* hail = TakePooledAt<SpellArrowsHailParticles>(position);
    if (hail != nullptr) hail->Init(this);

    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    auto* marker = TakePooledAt<SpellArrowsTargetParticle>(position);
    if (marker != nullptr) {
        marker->SetArmy(side);
        marker->SetLifeTime(hail != nullptr ? hail->GetLifeTime() : 0.0f);
    }
    Raise(GameEvents::OnArrowsHeilSpellDestinated, side);
    Return();
}

}  // namespace Vantu::Entities
