/*
 * Holds at most one pooled target particle for a spell that is being aimed. The first Show() takes
 * and tints it, later ones just move it, and Clear() lets it go.
 */
#include "entities/combat/spells/SpellAimMarker.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/effects/CombatParticles.h"

#include <engine/core/Transform.h>

#include <limits>

namespace Vantu::Entities {

void SpellAimMarker::Show(ArmyType side, Vector3 position) {
    if (_particle.Get() == nullptr) {
        auto* particle = Services::Pools()->TakeElement<SpellFireballTargetParticle>(
            [position](SpellFireballTargetParticle* marker) { marker->transform()->SetPosition(position); });
        // If the pool gives none, nothing is shown and the next Show() tries again.
        if (particle == nullptr) return;
        // Tinted only when taken: a different side in a later call does not recolour it.
        particle->SetArmy(side);
        // Taking it set the template's lifetime: it lasts until the impact.
        particle->SetLifeTime(std::numeric_limits<float>::max());
        _particle = particle;
    }
    _particle.Get()->transform()->SetPosition(position);
}

void SpellAimMarker::Clear() {
    if (SpellFireballTargetParticle* particle = _particle.Get()) particle->SetLifeTime(0.0f);
    _particle = nullptr;
}

}  // namespace Vantu::Entities
