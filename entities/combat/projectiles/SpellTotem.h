#pragma once
#include "entities/combat/projectiles/Projectile.h"

namespace Vantu::Entities {

/// The totem a totem spell throws: it flies to the point as cast and, after
/// the hit, raises a pooled totem obstacle there with the totem spell's
/// stats of the caster's side, registered with that side. Keeps its own look.
class SpellTotem : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
    Vector3 GetTargetPosition() override { return TargetPosition(); }
};

}  // namespace Vantu::Entities
