/*
 * Gives spells their shared course from joining an army to going back to the pool. Joining sets
 * the attack radius from the side's stats. CastOnItself() then places the spell and starts an
 * attack with the spell as its own target, and the destination hit announces the impact, leaves
 * the army and returns the spell.
 */
#include "entities/combat/spells/SpellEntity.h"

#include "core/events/GameEvents.h"
#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/combat/DestinationAttack.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/StatsManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Vantu::Entities {

DestinationAttack* SpellEntity::GetDestinationAttack() {
    // Registration comes before the first wake-up of a pooled copy, so the
    // component is looked up on first use rather than at Awake.
    if (!_destinationAttackFound) {
        _destinationAttack = GetComponent<DestinationAttack>();
        // Set even when nothing was found, so a spell without the component is searched only once.
        _destinationAttackFound = true;
    }
    return _destinationAttack.Get();
}

void SpellEntity::RegisterArmyController(ArmyController* controller) {
    MortalEntity::RegisterArmyController(controller);
    DestinationAttack* destinationAttack = GetDestinationAttack();
    ArmyType side = ArmyType::Neutral;
    if (destinationAttack == nullptr || !TryGetArmyType(side)) return;
    if (!Managers::StatsManager::HasData(GetMortalEntityType())) {
        Debug::LogError(std::string("SpellEntity - no settings for ") + ToString(GetMortalEntityType()) +
                        ", its destination attack keeps its template radius");
        return;
    }
    // Set at each registration, so a pooled copy does not keep the radius of an earlier side.
    destinationAttack->Radius = Managers::StatsManager::GetStats(GetMortalEntityType(), side).AttackRadius;
}

void SpellEntity::ApplyDestinationAttackHit(AttackCommand& attackCommand, Vector3 center) {
    MortalEntity::ApplyDestinationAttackHit(attackCommand, center);
    ArmyType side = ArmyType::Neutral;
    // The side is fetched before LeaveArmy(), as the event has to carry it.
    TryGetArmyType(side);
    Raise(GameEvents::OnSpellDestinated, side, GetMortalEntityType());
    // Return() can be overridden to do nothing, as in IceRainSpell, so the army is left here as
    // well.
    LeaveArmy();
    Return();
}

void SpellEntity::Return() {
    LeaveArmy();
    ReturnToPool();
}

void SpellEntity::LeaveArmy() {
    ArmyController* controller = GetArmyController();
    if (controller == nullptr) return;
    const auto& listed = controller->AllEntities();
    const bool isListed = std::any_of(listed.begin(), listed.end(),
                                      [this](const Ref<MortalEntity>& entry) { return entry.Raw() == this; });
    // Removal happens only while the spell is listed, so the second call on the way through
    // Return() changes nothing.
    if (isListed) controller->RemoveEntity(this);
}

void SpellEntity::CastOnItself(Vector3 position) {
    // Moved first, so that the attack starts with the spell already at the cast point.
    transform()->SetPosition(position);
    auto command = AttackCommand::Make(this, 1.0f, -1.0f);
    StartAttackHit(*command, this);
    OnAttackCompleted();
    UpdateAim(position);
}

}  // namespace Vantu::Entities
