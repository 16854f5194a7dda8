#pragma once
#include "entities/skills/ActiveEntitySkill.h"

namespace Vantu::Entities {

/// A knight's whirlwind: after the special spin, a splash all around the
/// knight that flings every unit it hits outwards, the farther ones faster.
class KnightWhirlwindSkill : public ActiveEntitySkill {
public:
    void UseSkill(AttackCommand& attackCommand, MortalEntity* target) override;

    VANTU_DECLARE_FIELDS()

private:
    void Spin(AttackCommand& attackCommand, MortalEntity* enemy);

    float _angle = 360.0f;
    float _radiusFactor = 2.0f;
    float _damageFactor = 3.0f;
    float _forcePower = 100.0f;
    float _attackDelay = 0.5f;
};

}  // namespace Vantu::Entities
