#pragma once
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

namespace Vantu::Entities {

class SpellFireballTargetParticle;

/// The aim marker of the fireball spells: a pooled target particle in the
/// caster's colour that stays where the caster aims until the impact.
class SpellAimMarker {
public:
    /// Takes the marker on first use (endless, tinted for `side`), then
    /// moves it to `position`.
    void Show(ArmyType side, Vector3 position);
    /// Ends the marker (it fades and returns to its pool) and forgets it.
    void Clear();
    SpellFireballTargetParticle* Particle() const { return _particle.Get(); }

private:
    Ref<SpellFireballTargetParticle> _particle;
};

}  // namespace Vantu::Entities
