#include "entities/combat/AttackPeriodicDamage.h"

#include "entities/combat/AttackCommand.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

#include <memory>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(AttackPeriodicDamage, AttackModificator, Cycles, Delay, Damage)

void AttackPeriodicDamage::ApplyAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* enemy, Vector3 /*center*/) {
    if (dynamic_cast<Character*>(enemy) == nullptr || !gameObject()->activeInHierarchy()) return;
    StartRoutine(PeriodicDamage(enemy, enemy->UseIndex()));
}

Routine AttackPeriodicDamage::PeriodicDamage(Ref<MortalEntity> entityRef, int entityUse) {
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        co_await WaitForSeconds{Delay};
        MortalEntity* entity = entityRef.Get();
        // A victim taken again from its pool is another entity: the burn stays with the old one.
        if (entity == nullptr || entity->UseIndex() != entityUse || !entity->IsAlive()) co_return;
        MortalEntity* host = GetMortalEntity();
        if (host == nullptr) co_return;
        // Damage is the tick's whole blow for an ordinary attacker, scaled
        // only by the host's modifier for the victim's kind.
        const float attackPower = host->GetDamage();
        const float factor = attackPower > 0.0f ? Damage / attackPower : 0.0f;
        auto tick = AttackCommand::Make(host, factor, -1.0f);
        HitEnemy(entity, *tick);
    }
}

void AttackPeriodicDamage::HitEnemy(MortalEntity* entity, AttackCommand& attackCommand) { entity->Hit(attackCommand); }

}  // namespace Vantu::Entities
