#pragma once
#include "entities/skills/EntitySkill.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <functional>
#include <vector>

namespace Vantu::Entities {

class AttackCommand;

/// A skill that fires in place of an attack when the host's energy is full
/// (only the host's first active skill ever does). The kinds share the steps
/// below: the special attack animation, a delay on the host, and a hit that
/// runs the host's whole attack start.
class ActiveEntitySkill : public EntitySkill {
public:
    /// Runs instead of the attack cycle; `command` is that attack's command.
    virtual void UseSkill(AttackCommand& /*attackCommand*/, MortalEntity* /*target*/) {}

protected:
    /// A target kept across a delay: null once it has left the pool use it
    /// was in when the skill fired.
    class HeldTarget {
    public:
        explicit HeldTarget(MortalEntity* entity);
        MortalEntity* Get() const;

    private:
        Ref<MortalEntity> _entity;
        int _use = 0;
    };

    /// The host's special attack animation, when the host is a character.
    void PlaySpecialAnimation();
    /// `action` after `seconds`, as a tween delay on the host: it never runs
    /// when the host is disabled first.
    void AfterDelay(float seconds, std::function<void()> action);
    /// The host's attack start with a new command of `damageFactor` against
    /// `entity` (its modificators, a projectile for a shooter, else the
    /// direct hit); nothing for a dead entity.
    void StartHit(MortalEntity* entity, float damageFactor);
    /// The host's cone splash about the line from `center` to `enemy` (the
    /// main enemy is hit too): each victim takes the host's attack-hit stage
    /// with a new command of `damageFactor`. The victims; none without an enemy.
    std::vector<MortalEntity*> ConeSplash(AttackCommand& attackCommand, MortalEntity* enemy, Vector3 center,
                                          float angle, float radiusFactor, float damageFactor);
};

}  // namespace Vantu::Entities
