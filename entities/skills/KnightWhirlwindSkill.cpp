/*
 * Deals a delayed splash centred on the host and throws the victims outwards. UseSkill plays the
 * animation and holds the command and target until Spin, which runs the splash first, then shows
 * the whirl, then pushes the victims that are Characters.
 */
#include "entities/skills/KnightWhirlwindSkill.h"

#include "entities/combat/AttackCommand.h"
#include "entities/effects/WhirlwindParticle.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/skills/SkillEffects.h"
#include "entities/units/Character.h"

#include <engine/serialization/FieldVisitor.h>

#include <memory>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(KnightWhirlwindSkill, ActiveEntitySkill, _angle, _radiusFactor, _damageFactor, _forcePower,
                    _attackDelay)

void KnightWhirlwindSkill::UseSkill(AttackCommand& attackCommand, MortalEntity* target) {
    PlaySpecialAnimation();
    std::shared_ptr<AttackCommand> command = attackCommand.Share();
    HeldTarget enemy(target);
    AfterDelay(_attackDelay, [this, command, enemy] { Spin(*command, enemy.Get()); });
}

void KnightWhirlwindSkill::Spin(AttackCommand& attackCommand, MortalEntity* enemy) {
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr) return;
    const Vector3 hostPosition = host->Position();
    const std::vector<MortalEntity*> victims =
        ConeSplash(attackCommand, enemy, hostPosition, _angle, _radiusFactor, _damageFactor);
    ArmyType side = ArmyType::Neutral;
    // The result is not checked: a host without a side still gets its whirl and flings its
    // victims.
    host->TryGetArmyType(side);
    const Vector3 forward = transform()->forward();
    // The effect is null when there is no pool service; the push below does not depend on it.
    if (auto* whirl = PlaySkillEffect<WhirlwindParticle>(transform()->position(), Quaternion::LookRotation(forward))) {
        whirl->Init(side);
    }
    for (MortalEntity* victim : victims) {
        // Not normalised: the farther a victim stands, the faster it flies.
        if (auto* character = dynamic_cast<Character*>(victim)) {
            // With a force of 100, a victim 1 unit away gets a velocity of 100 and one 2 units
            // away gets 200; one exactly on the host's position gets none.
            character->ApplyInteractionVelocity((character->Position() - hostPosition) * _forcePower);
        }
    }
}

}  // namespace Vantu::Entities
