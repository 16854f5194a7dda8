// Character: construction, the animation hooks, rage, portals and speed.
#include "entities/units/Character.h"

#include "core/services/tweens/Ease.h"
#include "core/services/tweens/TweenExtensions.h"
#include "entities/framework/EntityTimer.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/units/CharacterAnimator.h"
#include "entities/units/RagdollBone.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Rigidbody.h>

#include <utility>

namespace Vantu::Entities {

Character::Character() = default;
Character::~Character() = default;

void Character::AwakeAnimations() {
    MortalEntity::AwakeAnimations();
    // The cast gives null for an animator of another kind as well, and the unit is then treated as
    // having none.
    CharacterAnimator = dynamic_cast<Entities::CharacterAnimator*>(GetMortalEntityAnimator());
    // Every shipped unit has one (a data test holds them to it); a unit made
    // in code without one simply shows no animation, so it is not an error.
    if (CharacterAnimator.Get() == nullptr) {
        // With no animator there is nothing to drive, so the animation step is taken out of the
        // update phase and costs nothing per frame.
        DropIdlePhaseMethod(PartialController::SubscribeSettings::Update, &Character::UpdateAnimations);
    }
}

void Character::ResetAnimation() {
    MortalEntity::ResetAnimation();
    SetAnimatorState(true);
}

void Character::SetAnimatorState(bool state) {
    if (Entities::CharacterAnimator* animator = CharacterAnimator.Get()) animator->SetEnabled(state);
}

void Character::SetAttackAnimatorTrigger(bool isSpecial) {
    if (Entities::CharacterAnimator* animator = CharacterAnimator.Get()) animator->SetAttackAnimatorTrigger(isSpecial);
}

// The order matters: the base class settles the new attack time, the animator takes its speed from
// it, and only then is the hit delay worked out, since GetHitDelay reads the animator.
void Character::UpdateAttackTime() {
    MortalEntity::UpdateAttackTime();
    // The attack clip's speed follows the new attack time, and the hit its frame.
    if (Entities::CharacterAnimator* animator = CharacterAnimator.Get()) animator->Reset();
    UpdateHitDelay();
}

float Character::GetHitDelay() {
    return AttackEntityAnimator::HitDelayOf(CharacterAnimator.Get(), EntityData.CurrentStats.AttackInfo.HitFrame);
}

// Triggers the normal attack clip, not the special one, once the base class has begun the cycle.
void Character::StartAttackCycle(std::shared_ptr<AttackCommand> command, MortalEntity* enemy) {
    MortalEntity::StartAttackCycle(std::move(command), enemy);
    SetAttackAnimatorTrigger(false);
}

float Character::GetAnimationMoveSpeed() {
    // A rider is carried: its legs stand still whatever its seat does.
    if (IsMounted()) return 0.0f;
    // Turns the distance covered in one fixed step into units per second: 0.06 units in a step of
    // 0.02 seconds gives 3.
    return GetPassedPerUpdateDistance() / Time::fixedDeltaTime();
}

void Character::OnTakeFromPoolParts() { MortalEntity::OnTakeFromPoolParts(); }

// The base class comes first, because ApplySideMaterial asks for the controller registered there.
void Character::RegisterArmyController(ArmyController* controller) {
    MortalEntity::RegisterArmyController(controller);
    ApplySideMaterial();
}

// Picks the side's material by the rage flag. Without a controller or its settings the unit keeps
// the material it has.
void Character::ApplySideMaterial() {
    ArmyController* controller = GetArmyController();
    const ArmySettings* settings = controller != nullptr ? controller->GetArmySettings() : nullptr;
    if (settings == nullptr) return;
    ApplyMainMaterial((_isRage ? settings->ArmyMaterialRage : settings->ArmyMaterial).path());
}

void Character::SetStunned(bool isStunned) { MortalEntity::SetStunned(isStunned); }

// Physics is off for as long as the unit is carried, and OnDismounted turns it back on; the two
// must stay a pair.
void Character::OnMounted(MountPoint* point) {
    MortalEntity::OnMounted(point);
    SetPhysicState(false);
}

void Character::OnDismounted() {
    MortalEntity::OnDismounted();
    SetPhysicState(true);
}

void Character::SetRage(bool rage) {
    // Set before ApplySideMaterial, which reads the flag to choose between the two materials.
    _isRage = rage;
    ApplySideMaterial();
    SetScaleFactor(rage ? RAGE_SCALE : 1.0f, true);
}
// Clears the flag alone. The material changes at the next ApplySideMaterial, such as the one made
// on registering with a controller.
void Character::ResetRage() { _isRage = false; }

void Character::PlayPortalEntryTweenAnimation(std::function<void()> animationFinished) {
    PlayPortalScaleTween(true, Ease::InBack, std::move(animationFinished));
}

void Character::PlayPortalExitTweenAnimation(std::function<void()> animationFinished) {
    PlayPortalScaleTween(false, Ease::OutBack, std::move(animationFinished));
}

// Shared by portal entry and exit. The x scale alone is read and then written to all three axes,
// so the visual parent has to be scaled evenly.
void Character::PlayPortalScaleTween(bool shrink, Ease ease, std::function<void()> animationFinished) {
    Transform* visual = GetVisualParent();
    const float defaultScale = visual != nullptr ? visual->localScale().x : 1.0f;
    // One portal tween at a time, since two would write the same scale in turn.
    if (_portalTween) _portalTween->Stop();
    _portalTween = TweenExtensions::TweenTo01(this, PORTAL_TWEEN_DURATION, [this, defaultScale, shrink](float value) {
                       // InBack dips below 0 at its start: unclamped, a value of -0.1 would swell
                       // the unit to 1.1 before it shrinks. OutBack is left unclamped, so its
                       // overshoot past 1 shows as a small bounce on the way out.
                       const float factor = shrink ? 1.0f - Mathf::Clamp01(value) : value;
                       // The visual parent is looked up at every step, so the tween does not hold
                       // on to one that has gone.
                       if (Transform* parent = GetVisualParent()) parent->SetLocalScale(Vector3::one() * (defaultScale * factor));
                   })->SetEase(ease);
    if (animationFinished) _portalTween->OnComplete(std::move(animationFinished));
}

void Character::ResetSpeed() { CurrentSpeedFactor = 1.0f; }
float Character::GetMaxSpeed() { return EntityData.CurrentStats.MoveSpeed; }
float Character::GetCurrentSpeedFactor() { return CurrentSpeedFactor; }
// Goes through the two virtual getters, so a subclass that overrides either one changes the
// result: a maximum of 4 with a factor of 0.5 gives 2.
float Character::GetCurrentSpeed() { return GetMaxSpeed() * GetCurrentSpeedFactor(); }

}  // namespace Vantu::Entities
