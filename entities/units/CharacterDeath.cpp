// Character: the ragdoll, death and the sinking that ends a life.
#include "entities/units/Character.h"

#include "entities/units/RagdollBone.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Rigidbody.h>

namespace Vantu::Entities {

void Character::AwakeRagdoll() { CollectBones(); }

void Character::CollectBones() {
    RagdollBones.clear();
    for (RagdollBone* bone : GetComponentsInChildren<RagdollBone>(false)) RagdollBones.emplace_back(bone);
}

void Character::ResetRagdoll() { SetRagdollState(false, true); }

// `state` turns the bones' physics on or off; `reset` also calls ResetBone on each bone first.
// Death and sinking pass false for it, so the body keeps the pose it fell into.
void Character::SetRagdollState(bool state, bool reset) {
    for (const Ref<RagdollBone>& entry : RagdollBones) {
        if (RagdollBone* bone = entry.Get()) SetRagdollStateToBone(bone, state, reset);
    }
}

void Character::SetRagdollStateToBone(RagdollBone* bone, bool state, bool reset) {
    if (reset) bone->ResetBone();
    bone->SetPhysicState(state);
    const ::Rigidbody* body = Rigidbody.Get();
    // Each bone starts with the body's velocity plus the knock-back, so the corpse carries on the
    // way the unit was going. Without a body, the knock-back alone counts.
    bone->SetBoneVelocity((body != nullptr ? body->velocity() : Vector3::zero()) + InteractionVelocity);
}

void Character::SetVelocityToBones(Vector3 velocity) {
    for (const Ref<RagdollBone>& entry : RagdollBones) {
        if (RagdollBone* bone = entry.Get()) bone->SetBoneVelocity(velocity);
    }
}

void Character::Die() {
    MortalEntity::Die();
    if (!RagdollBones.empty()) {
        // The ragdoll starts before SetPhysicState(false), because the bones read the body's
        // velocity, which should still be that of the living unit. The animator is then switched
        // off so that clips don't fight the bones; a unit without bones keeps its animator.
        SetRagdollState(true, false);
        SetAnimatorState(false);
    }
    SetPhysicState(false);
    MoveToUndergound();
}

void Character::MoveToUndergound() {
    // Inactive (a side cleared after the battle), it is where it belongs
    // already; and one death sinks once, however often it is reported.
    if (!isActiveAndEnabled() || _sinkRoutine.IsRunning()) return;
    _sinkRoutine = StartRoutine(SinkRoutine());
}

Routine Character::SinkRoutine() {
    co_await WaitForSeconds{SINK_DELAY};
    // Bone physics ends before the descent, so the bones can follow the visual root down.
    SetRagdollState(false, false);
    Transform* visual = GetVisualParent();
    const float startY = visual->position().y;
    const float endY = startY - SINK_DEPTH;
    float progress = 0.0f;
    while (true) {
        progress += Time::deltaTime() / SINK_DURATION;
        if (Transform* parent = GetVisualParent()) {
            Vector3 position = parent->position();
            // Progress may pass 1 on a long frame, so it is clamped: halfway the root is 0.4 below
            // its start, and it ends exactly 0.8 below. Only the height is driven; x and z are
            // read afresh each frame.
            position.y = startY + (endY - startY) * Mathf::Clamp01(progress);
            parent->SetPosition(position);
        }
        co_await NextFrame{};
        // Tested after the wait, so the lowest position lasts a frame before the unit goes back to
        // its pool.
        if (progress >= 1.0f) break;
    }
    ReturnToPool();
}

}  // namespace Vantu::Entities
