#include "entities/units/Character.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Rigidbody.h>

namespace Vantu::Entities {

void Character::SetPhysicState(bool enabled) {
    // Nothing moves the body, so it stays kinematic: a standing unit must
    // neither fall nor be pushed off its spot, so only the collider and the
    // detection mode follow the switch.
    // STAND-IN: character movement
    Rigidbody* body = GetComponent<Rigidbody>();
    if (body != nullptr) body->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
    if (::Collider* collider = GetComponent<::Collider>()) collider->SetEnabled(enabled);
    if (body != nullptr)
        body->SetCollisionDetectionMode(enabled ? CollisionDetectionMode::Continuous : CollisionDetectionMode::Discrete);
}

float Character::GetHitDelay() {
    return static_cast<float>(EntityData.CurrentStats.AttackInfo.HitFrame) / ATTACK_CLIP_FRAME_RATE;
}

void Character::Die() {
    MortalEntity::Die();
    SetPhysicState(false);
    // A dead character neither sinks nor falls: it leaves the field at the
    // end of the frame it died in; the reports of its death and kill go
    // out first, and its pending hit is cancelled with it.
    // STAND-IN: character movement
    // A character that dies while put away (a side cleared after the
    // battle) is where it belongs already.
    if (gameObject()->activeInHierarchy()) StartRoutine(ReturnToPoolAtEndOfFrame());
}

Routine Character::ReturnToPoolAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    ReturnToPool();
}

}  // namespace Vantu::Entities
