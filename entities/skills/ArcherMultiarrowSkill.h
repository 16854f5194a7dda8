#pragma once
#include "entities/skills/ActiveEntitySkill.h"

#include <engine/core/Ref.h>

namespace Vantu::Entities {

class Projectile;
class ProjectileAttack;

/// An archer's volley: after the special draw, one multi-arrow at each of
/// the first near targets, each through the host's whole attack start.
class ArcherMultiarrowSkill : public ActiveEntitySkill {
public:
    void UseSkill(AttackCommand& attackCommand, MortalEntity* target) override;

    VANTU_DECLARE_FIELDS()

private:
    void Fire();

    int _targetsCount = 0;
    float _attackDelay = 0.5f;
    float _damageFactor = 1.0f;
    Ref<ProjectileAttack> _projectileAttack;
    Ref<Projectile> _multiarrowProjectile;
};

}  // namespace Vantu::Entities
