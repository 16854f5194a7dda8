/*
 * Gates a stun behind a timer that a per-frame routine drains and each stun refills.
 */
#include "entities/combat/StunAttack.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(StunAttack, AttackModificator, StunTime, _culldown)

void StunAttack::OnEnable() {
    AttackModificator::OnEnable();
    _stunTimer = 0.0f;
    // Two countdowns running at once would drain the timer twice per frame.
    StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
}

Routine StunAttack::Countdown() {
    // No floor: the timer only has to read as run out.
    while (true) {
        co_await NextFrame{};
        _stunTimer -= Time::deltaTime();
    }
}

void StunAttack::ApplyAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* enemy, Vector3 /*center*/) {
    if (enemy == nullptr || !CanStun()) return;
    // Refilled at the first victim, so with a cooldown of 2 the attack's other victims find
    // CanStun false.
    _stunTimer = _culldown;
    StunUnit(enemy);
}

void StunAttack::StunUnit(MortalEntity* mortalEntity) { mortalEntity->Stun(StunTime); }

}  // namespace Vantu::Entities
