#pragma once
#include "entities/combat/projectiles/Projectile.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

class MeshRenderer;

namespace Vantu::Entities {

class SpellFireballTrailParticle;

// The shots a spell drops on its point: they fly to the point as cast (no
// homing, no drop to the ground) and leave the spell's impact there.

/// The fireball of a fireball spell. It takes its caster's army look and
/// shows its meteor meshes while it flies; after the hit it hides them and
/// goes back to its pool two seconds later, so its trails can fade.
class FireBallSpellProjectile : public Projectile {
public:
    static constexpr float RETURN_DELAY = 2.0f;

    int GetPoolStartElementsCount() const override { return 2; }
    void OnTakeFromPool() override;
    void HitTarget() override;
    void Dispose() override;

    VANTU_DECLARE_FIELDS()

protected:
    void ApplySkin() override;
    Vector3 GetTargetPosition() override { return TargetPosition(); }

private:
    void ShowMeteorMeshes(bool shown);

    std::vector<Ref<MeshRenderer>> _meteorMeshes;
    /// Counts the uses, so that a delayed return never ends a later one.
    int _uses = 0;
};

/// A meteor of a meteor spell: in place of a look it drags a pooled fire
/// trail along its flight, ended at the impact.
class MeteorProjectile : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 2; }
    void HitTarget() override;

protected:
    void ApplySkin() override;
    Vector3 GetTargetPosition() override { return TargetPosition(); }
    void FlyPositionUpdated(Vector3 position) override;

private:
    Ref<SpellFireballTrailParticle> _trailParticle;
};

/// The bottle an energy-bottle spell throws; its splash at the point. Keeps its own look.
class SpellEnergyBottle : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }
    void HitTarget() override;

protected:
    void ApplySkin() override {}
    Vector3 GetTargetPosition() override { return TargetPosition(); }
};

}  // namespace Vantu::Entities
