#pragma once
#include "entities/skills/ActiveEntitySkill.h"

namespace Vantu::Entities {

/// A hero knight's cleaving blow: after the special swing, a splash centred
/// ahead of the knight that throws every unit it hits aside, to the side of
/// the knight it stands on.
class KnightHeroSkill : public ActiveEntitySkill {
public:
    /// Seconds from the swing to the blow.
    static constexpr float ATTACK_DELAY = 0.5f;

    void UseSkill(AttackCommand& attackCommand, MortalEntity* target) override;

    VANTU_DECLARE_FIELDS()

private:
    void Strike(AttackCommand& attackCommand, MortalEntity* enemy);

    float _forwardOffset = 2.0f;
    float _angle = 360.0f;
    float _radiusFactor = 2.0f;
    float _damageFactor = 3.0f;
    float _forcePower = 100.0f;
};

}  // namespace Vantu::Entities
