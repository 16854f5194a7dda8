/*
 * Feeds a unit's walk speed, grounded flag and a random offset to its animator, and lays a recoil
 * over the impact bone when a blow lands. A hit on the owner starts HitImpactRoutine, which writes
 * _currentImpactRotation frame by frame; LateUpdate multiplies that rotation onto the pose the
 * clips left. LateUpdate is idle between blows: the routine wakes it, and it goes idle again once
 * the recoil is back at identity. SetUp must run before a hit can arrive, since it finds the bone
 * and subscribes to the owner's hits.
 */
#include "entities/units/CharacterAnimator.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "entities/units/Character.h"
#include "entities/units/RangeBot.h"

#include <engine/animation/Animator.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

const int CharacterAnimator::AnimatorSpeedFactorValue = Animator::StringToHash("SpeedFactor");
const int CharacterAnimator::AnimatorRandomOffsetValue = Animator::StringToHash("RandomOffset");
const int CharacterAnimator::IsGroundedFlag = Animator::StringToHash("IsGrounded");

VANTU_DEFINE_FIELDS(CharacterAnimator, AttackEntityAnimator, _impactBone)

void CharacterAnimator::SetUp() {
    AttackEntityAnimator::SetUp();
    _characterOwner = dynamic_cast<Character*>(_owner.Get());
    ::Animator* animator = _animator.Get();
    // A bone that is already set is kept; otherwise a humanoid rig supplies its chest. With
    // neither, the bone stays null and the unit shows no recoil.
    if (_impactBone.Get() == nullptr && animator != nullptr && animator->isHuman()) {
        _impactBone = animator->GetBoneTransform(HumanBodyBones::Chest);
    }
    if (Transform* bone = _impactBone.Get()) _startRotation = bone->localRotation();
    if (MortalEntity* owner = _owner.Get()) owner->OnHitedBy += HANDLER(this, CharacterAnimator::OnHitedBy);
    // Nothing to add to the pose until a blow lands.
    SetIdleFrameHooks(LATE_UPDATE_HOOK);
}

void CharacterAnimator::OnDestroy() {
    // The owner's event holds a handler bound to this animator, so it must be taken off before the
    // animator goes.
    if (MortalEntity* owner = _owner.Get()) owner->OnHitedBy -= HANDLER(this, CharacterAnimator::OnHitedBy);
    AttackEntityAnimator::OnDestroy();
}

void CharacterAnimator::OnHitedBy(Vector3 position, MortalEntity* sender) {
    MortalEntity* owner = _owner.Get();
    if (owner == nullptr || !owner->IsAlive()) return;
    // A range bot's bolts come too fast for a body to flinch at each.
    if (dynamic_cast<const RangeBot*>(sender) != nullptr) return;
    if (!owner->gameObject()->activeInHierarchy()) return;
    // A second blow replaces the first: two routines running at once would overwrite each other's
    // _currentImpactRotation.
    StopRoutine(_hitImpactCoroutine);
    _hitImpactCoroutine = StartRoutine(HitImpactRoutine(position - owner->Position()));
}

Routine CharacterAnimator::HitImpactRoutine(Vector3 direction) {
    const GameConfig* config = Configs::Get<GameConfig>();
    if (_impactBone.Get() == nullptr || config == nullptr) co_return;
    SetIdleFrameHooks(0);
    const Vector3 randomOffset = Vector3::Scale(config->UnitDamageImpactRandom, Random::insideUnitSphere());
    const float time = config->UnitsDamageImpactTime;
    // A time of 0 or less has no recoil to show.
    float l = time > 0.0f ? 0.0f : 1.0f;
    // Progress moves on before the curve is read, so with a time of 0.2 and frames of 0.05 the
    // curve is read at 0.25, 0.5, 0.75 and 1.
    while (l < 1.0f) {
        l += Time::deltaTime() / time;
        // The cross product gives a horizontal axis at right angles to the blow: direction (0, 0,
        // 1) gives (-1, 0, 0). A blow from straight above gives zero, which leaves just the random
        // offset.
        const Vector3 axis =
            transform()->rotation() * (Vector3::Cross(direction.normalized(), Vector3::up()) + randomOffset);
        const float weight = config->UnitsDamageImpactCurve.Evaluate(l);
        _currentImpactRotation = Quaternion::Euler(axis * (weight * _impactMultiplier));
        co_await NextFrame{};
    }
    _currentImpactRotation = Quaternion::identity();
}

void CharacterAnimator::LateUpdate() {
    Transform* bone = _impactBone.Get();
    if (bone == nullptr) {
        SetIdleFrameHooks(LATE_UPDATE_HOOK);
        return;
    }
    // A bone a clip poses was written afresh this frame; one no clip poses
    // still holds last frame's recoil, which comes off first.
    const Quaternion animated =
        _recoilWritten && bone->localRotation() == _writtenRotation ? _unrecoiledRotation : bone->localRotation();
    // For an unposed bone at rest rotation A that was written as A * R1, this writes A * R2 and
    // not A * R1 * R2, so recoil cannot pile up.
    _writtenRotation = animated * _currentImpactRotation;
    _unrecoiledRotation = animated;
    bone->SetLocalRotation(_writtenRotation);
    _recoilWritten = true;
    if (_currentImpactRotation == Quaternion::identity()) {
        _recoilWritten = false;
        SetIdleFrameHooks(LATE_UPDATE_HOOK);
    }
}

void CharacterAnimator::Reset() {
    AttackEntityAnimator::Reset();
    if (::Animator* animator = _animator.Get()) animator->SetFloat(AnimatorRandomOffsetValue, Random::value());
    // The routine stops before the rotation is cleared, or it would write a new recoil over the
    // reset. If LateUpdate is still awake, its next run writes a plain pose and goes idle.
    StopRoutine(_hitImpactCoroutine);
    _currentImpactRotation = Quaternion::identity();
    _recoilWritten = false;
    if (Transform* bone = _impactBone.Get()) bone->SetLocalRotation(_startRotation);
}

bool CharacterAnimator::UpdateAnimations() {
    if (!AttackEntityAnimator::UpdateAnimations()) return false;
    ::Animator* animator = _animator.Get();
    if (animator == nullptr || _characterOwner == nullptr) return true;
    animator->SetFloat(AnimatorSpeedFactorValue, _characterOwner->GetAnimationMoveSpeed());
    animator->SetBool(IsGroundedFlag, _characterOwner->IsGrounded());
    return true;
}

}  // namespace Vantu::Entities
