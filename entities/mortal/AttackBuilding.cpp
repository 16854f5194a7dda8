/*
 * Links a building's attack, aim and death to its animator and transforms. StartAttackCycle fires
 * the trigger on the animator that AwakeAnimations cached, and GetHitDelay asks the same animator
 * when the hit lands. In the fixed step UpdateRotation picks a point to aim at, and
 * SetFacedToDirection turns the rotating object part of the way. Die starts a routine that lowers
 * the visual and then returns the building to its pool.
 */
#include "entities/mortal/AttackBuilding.h"

#include "core/app/BattleSequence.h"
#include "core/util/Debug.h"
#include "entities/combat/AttackCommand.h"
#include "entities/mortal/AttackEntityAnimator.h"
#include "entities/mortal/Tower.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(AttackBuilding, Building, _rotateObject)

void AttackBuilding::AwakeAnimations() {
    Building::AwakeAnimations();
    _animator = dynamic_cast<AttackEntityAnimator*>(GetMortalEntityAnimator());
    if (_animator.Get() == nullptr) {
        Debug::LogError(::Format("Bad {0} animator component", TypeName()));
        DropIdlePhaseMethod(PartialController::SubscribeSettings::Update, &AttackBuilding::UpdateAnimations);
    }
}

float AttackBuilding::GetHitDelay() {
    // Without its animator (an error said so at Awake) the shot still leaves on its hit frame.
    return AttackEntityAnimator::HitDelayOf(_animator.Get(), EntityData.CurrentStats.AttackInfo.HitFrame);
}

void AttackBuilding::StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) {
    // The command is moved away here, so nothing after this call may read it.
    Building::StartAttackCycle(std::move(command), enemy);
    SetAttackTrigger();
}

void AttackBuilding::SetAttackTrigger() {
    AttackEntityAnimator* animator = _animator.Get();
    if (animator == nullptr) {
        Debug::LogError(::Format("Bad {0} animator component", TypeName()));
        return;
    }
    animator->SetAttackTrigger(0);
}

void AttackBuilding::Die() {
    Building::Die();
    MoveToUndergound();
}

void AttackBuilding::MoveToUndergound() { StartRoutine(SinkRoutine()); }

Routine AttackBuilding::SinkRoutine() {
    co_await WaitForSeconds{SINK_DELAY};
    Transform* visual = GetVisualParent();
    const Vector3 start = visual->position();
    const float startHeight = start.y;
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() / SINK_DURATION;
        Vector3 position = visual->position();
        // The clamp stops the last frame from overshooting the depth. From a height of 2.0, t =
        // 0.5 gives 1.75 and any t of 1 or more gives 1.5. Only y is replaced; x and z are read
        // anew each frame.
        position.y = startHeight + (startHeight - SINK_DEPTH - startHeight) * Mathf::Clamp01(t);
        visual->SetPosition(position);
        co_await NextFrame{};
    }
    // The next use stands up again: a visual root below the entity's own
    // transform would otherwise keep the sunk height.
    visual->SetPosition(start);
    ReturnToPool();
}

void AttackBuilding::FixedUpdateMovements() { UpdateRotation(); }

void AttackBuilding::UpdateRotation() {
    // A dead building keeps its facing while it waits and sinks.
    if (!IsAlive()) return;
    Vector3 aim;
    // An attack target takes precedence over the nearest tower; with neither, the method returns
    // and the rotation stays.
    if (CurrentTargetForAttack() != nullptr) {
        aim = GetTargetPosition();
    } else {
        IBattleSequence* sequence = BattleSequence::Instance();
        Tower* tower = nullptr;
        if (sequence == nullptr || !sequence->TryGetNearTower(this, tower) || tower == nullptr) return;
        aim = tower->Position();
    }
    SetFacedToEnemy((aim - Position()).normalized());
}

void AttackBuilding::SetFacedToEnemy(Vector3 direction) { SetFacedToDirection(direction, FACE_ENEMY_FACTOR); }

void AttackBuilding::SetFacedToDirection(Vector3 direction, float factor) {
    Transform* rotating = _rotateObject.Get();
    if (rotating == nullptr) return;
    const Vector3 forward = rotating->forward();
    // Dropping the height keeps a target above or below from tilting the aim. With forward (0, 0,
    // 1), direction (1, 0, 0) and factor 0.3, next is (0.3, 0, 0.7), a turn of about 23 degrees.
    const Vector3 flat{direction.x, 0.0f, direction.z};
    const Vector3 next = forward + (flat - forward) * Mathf::Clamp01(factor);
    // A zero forward has no rotation: the object keeps the one it has.
    if (next.sqrMagnitude() <= 0.0f) return;
    rotating->SetRotation(Quaternion::LookRotation(next));
}

}  // namespace Vantu::Entities
