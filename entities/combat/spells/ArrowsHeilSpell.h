#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

/// A hail of arrows over an area: the cast leaves a hail effect at the point
/// whose damage zone deals the spell's current attack power, spread over the
/// effect's lifetime, to everything of another side within it, and a marker
/// in the caster's colour for as long; the spell itself returns at once.
class ArrowsHeilSpell : public SpellEntity {
public:
    void ApplySpell(Vector3 position) override;
};

}  // namespace Vantu::Entities
