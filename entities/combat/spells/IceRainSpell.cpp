/*
 * Runs a rain of repeated attacks from one routine, which also owns the end of the spell. Casting
 * starts the routine; each pass makes a fresh attack command and then waits one step.
 */
#include "entities/combat/spells/IceRainSpell.h"

#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/projectiles/Projectile.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

#include <memory>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(IceRainSpell, SpellEntity, _spellDuration, _hitCounts, _spellIceRain)

void IceRainSpell::ApplySpell(Vector3 position) {
    transform()->SetPosition(position);
    // A rain still running from an earlier cast is stopped, so two never overlap on one spell.
    StopRoutine(_rain);
    _rain = StartRoutine(RainRoutine());
    UpdateAim(position);
}

Routine IceRainSpell::RainRoutine() {
    float hitCounts = _hitCounts;
    if (hitCounts < 1.0f) {
        Debug::LogError("IceRainSpell - hit counts below 1, one hit pass is made");
        hitCounts = 1.0f;
    }
    float remaining = _spellDuration;
    const float step = _spellDuration / hitCounts;
    const Vector3 position = Position();
    auto* rain = TakePooledAt<SpellIceRainParticles>(position);
    // The effect falls for as long as the hits do.
    if (rain != nullptr) rain->SetLifeTime(_spellDuration);
    // The first pass comes at once. With 5 seconds and 5 hits the step is 1: passes fall at 0, 1,
    // 2, 3 and 4 seconds, the loop ends at 5 and the spell returns at 7.
    do {
        auto command = AttackCommand::Make(this, 1.0f, -1.0f);
        command->HideDamageFeedback = true;
        StartAttackHit(*command, this);
        remaining -= step;
        co_await WaitForSeconds{step};
    } while (remaining > 0.0f);
    OnAttackCompleted();
    co_await WaitForSeconds{RETURN_DELAY};
    // Named through the base because this class's own Return() does nothing.
    SpellEntity::Return();
}

}  // namespace Vantu::Entities
