#pragma once
#include "entities/skills/ActiveEntitySkill.h"

namespace Vantu::Entities {

/// A pyro bot's ring of fire: after the special attack, every entity of
/// another side around the bot takes the bot's whole attack start.
class PyroBotCircleSkill : public ActiveEntitySkill {
public:
    void UseSkill(AttackCommand& attackCommand, MortalEntity* target) override;

    VANTU_DECLARE_FIELDS()

private:
    void Burn();

    float _radius = 0.0f;
    float _attackDelay = 0.5f;
    float _damageFactor = 1.0f;
};

}  // namespace Vantu::Entities
