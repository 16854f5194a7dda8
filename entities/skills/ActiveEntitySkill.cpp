/*
 * Supplies the shared steps from which active skills build their attack: an animation, a delay on
 * the host, then a single hit or a cone splash. Both kinds of hit go through the host, and both do
 * nothing when the host or the target is missing.
 */
#include "entities/skills/ActiveEntitySkill.h"

#include "entities/combat/AttackCommand.h"
#include "entities/combat/SplashAttack.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"

#include <memory>

namespace Vantu::Entities {

// Remembers the use index next to the reference, since a pooled object can come back as a
// different unit at the same address. Held at index 3 and met again at 4, it reads as null.
ActiveEntitySkill::HeldTarget::HeldTarget(MortalEntity* entity)
    : _entity(entity), _use(entity != nullptr ? entity->UseIndex() : 0) {}

MortalEntity* ActiveEntitySkill::HeldTarget::Get() const {
    MortalEntity* entity = _entity.Get();
    return entity != nullptr && entity->UseIndex() == _use ? entity : nullptr;
}

void ActiveEntitySkill::PlaySpecialAnimation() {
    // Hosts that are not characters skip the animation, and the skill carries on.
    if (auto* character = dynamic_cast<Character*>(GetMortalEntity())) character->SetAttackAnimatorTrigger(true);
}

void ActiveEntitySkill::AfterDelay(float seconds, std::function<void()> action) {
    AfterDelayOn(GetMortalEntity(), seconds, std::move(action));
}

void ActiveEntitySkill::StartHit(MortalEntity* entity, float damageFactor) {
    MortalEntity* host = GetMortalEntity();
    // The target may have died during a skill's delay, so life is checked at the moment of the
    // hit.
    if (host == nullptr || entity == nullptr || !entity->IsAlive()) return;
    auto command = AttackCommand::Make(host, damageFactor, -1.0f);
    host->StartAttackHit(*command, entity);
}

std::vector<MortalEntity*> ActiveEntitySkill::ConeSplash(AttackCommand& attackCommand, MortalEntity* enemy,
                                                         Vector3 center, float angle, float radiusFactor,
                                                         float damageFactor) {
    std::vector<MortalEntity*> victims;
    MortalEntity* host = GetMortalEntity();
    if (host == nullptr || enemy == nullptr) return victims;
    SplashAttack::ApplySplash(host, attackCommand, enemy, center, true, angle, radiusFactor, damageFactor, victims);
    return victims;
}

}  // namespace Vantu::Entities
