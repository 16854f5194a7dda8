#pragma once
#include "entities/combat/spells/SpellEntity.h"

namespace Vantu::Entities {

/// A totem dropped on a point: the spell's projectile places a totem
/// obstacle of the caster's side there when it lands; the spell itself only
/// takes the base destination steps and returns.
class TotemSpell : public SpellEntity {
public:
    void ApplySpell(Vector3 position) override { CastOnItself(position); }
};

}  // namespace Vantu::Entities
