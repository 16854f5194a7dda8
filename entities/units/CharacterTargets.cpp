// Character: global targets, reach and the change of target.
#include "entities/units/Character.h"

#include "core/app/LevelSequence.h"
#include "core/events/GameEvents.h"
#include "core/managers/LevelsManager.h"
#include "entities/framework/army/ArmyController.h"

#include <engine/loop/Waits.h>
#include <engine/physics/Rigidbody.h>

namespace Vantu::Entities {

void Character::OnTakeFromPoolInitGlobalFinder() {
    // The handle is kept so that ClearGlobalTargets can stop the search while it still waits.
    _findGlobalTargetsCoroutine = StartRoutine(FindGlobalTargetsDelayed());
}

Routine Character::FindGlobalTargetsDelayed() {
    co_await WaitFrames{2};
    FindGlobalTargets();
}

void Character::ResetGlobalTargets() { ClearGlobalTargets(); }

void Character::ClearGlobalTargets() {
    // Stopping comes before clearing; a search still pending would otherwise fill the list again
    // later.
    StopRoutine(_findGlobalTargetsCoroutine);
    _findGlobalTargetsCoroutine = {};
    GlobalTargets.clear();
}

void Character::SubscribeToFindGlobalTargets() {
    GameEvents::OnRecalculateGlobalTargets =
        GameEvents::OnRecalculateGlobalTargets + HANDLER(this, Character::OnRecalculateGlobalTargets);
}

void Character::UnsubscribeToFindGlobalTargets() {
    GameEvents::OnRecalculateGlobalTargets =
        GameEvents::OnRecalculateGlobalTargets - HANDLER(this, Character::OnRecalculateGlobalTargets);
}

void Character::OnRecalculateGlobalTargets() {
    if (!IsStandaloneEntity()) FindGlobalTargets();
}

// Leaves at most one target in the list. Without a level sequence, or for a standalone entity, it
// returns before the clear and the old list stays; the journey rule returns after it, so those
// units end up with an empty list.
void Character::FindGlobalTargets() {
    ILevelSequence* sequence = LevelSequence::Instance();
    if (sequence == nullptr || IsStandaloneEntity()) return;
    GlobalTargets.clear();
    ArmyType side = ArmyType::Neutral;
    // On a journey only the player's units march on; the others wait for what comes near.
    if (Managers::LevelsManager::IsJourneyLevel() && (!TryGetArmyType(side) || side != ArmyType::Player)) return;
    MortalEntity* target = nullptr;
    if (sequence->TryGetNearTarget(this, target) && target != nullptr) GlobalTargets.emplace_back(target);
}

Vector3 Character::GetGlobalTargetPosition() {
    MortalEntity* target = GlobalTargets.empty() ? nullptr : GlobalTargets.front().Get();
    // With no target the character's own position is returned, so the distance to the goal is
    // zero.
    return target != nullptr ? target->GetClosestPoint(this) : Position();
}

bool Character::TargetInAttackRadius() {
    MortalEntity* target = CurrentTargetForAttack();
    if (target == nullptr || !target->IsAlive()) return false;
    const float radius = EntityData.CurrentStats.AttackRadius;
    // Squared lengths avoid a square root. The edge is out of reach: with a radius of 3, a squared
    // distance of 8.9 passes and 9 does not. CheckImmediatelyChangeTarget uses >= so that the edge
    // counts as outside there too.
    return (target->GetClosestPoint(this) - Position()).sqrMagnitude() < radius * radius;
}

bool Character::CheckImmediatelyChangeTarget() {
    MortalEntity* target = CurrentTargetForAttack();
    if (target == nullptr) return false;
    const float radius = EntityData.CurrentStats.AttackRadius;
    // Together with the distance test this picks out a character that has nearly stopped while its
    // target is still out of reach.
    const bool almostStanding =
        PreviousVelocity.magnitude() < EntityData.CurrentStats.MoveSpeed / CHANGE_TARGET_SPEED_DIVIDER;
    return almostStanding && (target->GetClosestPoint(this) - Position()).sqrMagnitude() >= radius * radius;
}

bool Character::CanReach(MortalEntity* entity) {
    if (!MortalEntity::CanReach(entity)) return false;
    // In a journey search, anything but a building must also pass the test on its position; a
    // building needs only the base check.
    if (IsJourneyLevelOfSearch() && entity->GetMortalEntitySubType() != MortalEntityType::Building)
        return CanReach(entity->Position());
    return true;
}

}  // namespace Vantu::Entities
