/*
 * Turns the owner's attack stats, life state and spawning into animator parameters and visual
 * scale. SetUp resolves the attack clips, UpdateCurrentAttackAnimTime derives the playback speed
 * from the reference clip's length, and GetHitDelay divides by that same speed, so the speed must
 * be current before a hit is timed. The life flags are cached, written in full when the entity
 * leaves the pool and afterwards only on a change. Spawn and gate effects share one routine
 * handle, so a newer one replaces an older.
 */
#include "entities/mortal/AttackEntityAnimator.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/animation/AnimationClip.h>
#include <engine/animation/Animator.h>
#include <engine/animation/AnimatorController.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu::Entities {

// The parameter names are hashed once, and the later writes pass the ids.
const int AttackEntityAnimator::AnimatorAttackTrigger = Animator::StringToHash(ANIMATOR_ATTACK_NAME);
const int AttackEntityAnimator::AnimatorIsAliveFlag = Animator::StringToHash("IsAlive");
const int AttackEntityAnimator::AnimatorLevelFinishedFlag = Animator::StringToHash("LevelFinished");
const int AttackEntityAnimator::AnimatorIsStunnedFlag = Animator::StringToHash("IsStunned");
const int AttackEntityAnimator::AnimatorWinFlag = Animator::StringToHash("Win");
const int AttackEntityAnimator::AnimatorAttackSpeedValue = Animator::StringToHash("AttackSpeed");
const int AttackEntityAnimator::AnimatorAttackIndexValue = Animator::StringToHash("AttackIndex");

VANTU_DEFINE_FIELDS(AttackEntityAnimator, MortalEntityAnimator, AttackAnimationSpeedMultiplier)

namespace {

bool IsGameOver() {
    IGameService* game = Services::Game();
    return game != nullptr && game->IsGameOver();
}

/// The clip that plays for the controller's clip of that name, overrides applied.
const AnimationClip* FindClip(const Animator& animator, const std::string& name) {
    const RuntimeAnimatorController* controller = animator.runtimeAnimatorController();
    if (controller == nullptr) return nullptr;
    const AnimatorController* machine = controller->stateMachine();
    const AnimationClip* original = machine != nullptr ? machine->FindClip(name) : nullptr;
    // A missing controller, state machine or clip gives null, which later means a speed of 1 and a
    // hit delay of 0.
    return original != nullptr ? controller->Resolve(original) : nullptr;
}

}  // namespace

void AttackEntityAnimator::SetUp() {
    MortalEntityAnimator::SetUp();
    ::Animator* animator = _animator.Get();
    // Leaving here keeps _attackClips unset, and SetAttackTrigger then does not touch
    // ReferenceAttackClip.
    if (animator == nullptr) return;
    // Every normal attack plays the reference clip: the controllers have one
    // attack clip, and the index only tells the state machine which pose.
    const AnimationClip* attack = FindClip(*animator, REFERENCE_ATTACK_CLIP_NAME);
    _attackClips.emplace();
    _attackClips->fill(nullptr);
    // The loop stops before SPECIAL_ATTACK_INDEX, so that entry keeps the null from fill.
    for (int i = 0; i < NORMAL_ATTACKS_COUNT; ++i) (*_attackClips)[static_cast<std::size_t>(i)] = attack;
    ReferenceAttackClip = (*_attackClips)[0];
}

void AttackEntityAnimator::SetAttackAnimatorTrigger(bool isSpecial) {
    SetAttackTrigger(isSpecial ? SPECIAL_ATTACK_INDEX : Random::Range(0, NORMAL_ATTACKS_COUNT));
}

void AttackEntityAnimator::SetAttackTrigger(int attackIndex) {
    // Also guards the array access below: the accepted indices 0 to 4 are exactly its five
    // entries.
    if (attackIndex < 0 || attackIndex > SPECIAL_ATTACK_INDEX) return;
    if (_attackClips) ReferenceAttackClip = (*_attackClips)[static_cast<std::size_t>(attackIndex)];
    ::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // The index goes in before the trigger, so the state machine already has the new value when
    // the trigger takes effect.
    animator->SetFloat(AnimatorAttackIndexValue, static_cast<float>(attackIndex));
    animator->SetTrigger(AnimatorAttackTrigger);
}

void AttackEntityAnimator::UpdateCurrentAttackAnimTime() {
    MortalEntity* owner = _owner.Get();
    // Until the stats are set there is no attack time to use, and the previous speed stays.
    if (owner == nullptr || !owner->EntityData.StatsInited) return;
    // A clip of 1.2 seconds with an attack time of 0.6 gives a speed of 2; an attack time of 2.4
    // gives 0.5.
    const float attackTime = owner->EntityData.CurrentStats.AttackInfo.AttackTime;
    // An attack time of 0 would make the speed infinite: the clip then plays as recorded.
    AttackAnimationSpeedMultiplier =
        ReferenceAttackClip != nullptr && attackTime > 0.0f ? ReferenceAttackClip->length / attackTime : 1.0f;
    if (::Animator* animator = _animator.Get()) animator->SetFloat(AnimatorAttackSpeedValue, AttackAnimationSpeedMultiplier);
}

float AttackEntityAnimator::GetHitDelay(int hitFrame) const {
    // Each of these cases would leave no clip to measure or a divisor that is zero or negative.
    if (ReferenceAttackClip == nullptr || ReferenceAttackClip->frameRate <= 0.0f || AttackAnimationSpeedMultiplier <= 0.0f) {
        return 0.0f;
    }
    // Frame 15 at 30 frames a second and a speed of 2 lands after 15 / 30 / 2 = 0.25 seconds.
    return static_cast<float>(hitFrame) / ReferenceAttackClip->frameRate / AttackAnimationSpeedMultiplier;
}

void AttackEntityAnimator::Reset() {
    MortalEntityAnimator::Reset();
    UpdateCurrentAttackAnimTime();
}

void AttackEntityAnimator::OnTakeFromPool() {
    MortalEntityAnimator::OnTakeFromPool();
    // Forgets the handle from the previous use, so the StopRoutine reached through SpawnAnimation
    // gets an empty one.
    _scaleCoroutine = {};
    MortalEntity* owner = _owner.Get();
    _animatorIsGameOver = IsGameOver();
    _animatorIsAlive = owner != nullptr && owner->IsAlive();
    _animatorIsStunned = owner != nullptr && owner->IsStunned();
    // Written without comparing: the cache was just refreshed, so UpdateAnimations would see no
    // change and leave the animator with old flags.
    if (::Animator* animator = _animator.Get()) WriteFlags(animator);
    SpawnAnimation();
}

bool AttackEntityAnimator::UpdateAnimations() {
    if (!MortalEntityAnimator::UpdateAnimations()) return false;
    MortalEntity* owner = _owner.Get();
    const bool gameOver = IsGameOver();
    const bool alive = owner->IsAlive();
    const bool stunned = owner->IsStunned();
    if (gameOver != _animatorIsGameOver || alive != _animatorIsAlive || stunned != _animatorIsStunned) {
        _animatorIsGameOver = gameOver;
        _animatorIsAlive = alive;
        _animatorIsStunned = stunned;
        if (::Animator* animator = _animator.Get()) WriteFlags(animator);
    }
    return true;
}

void AttackEntityAnimator::WriteFlags(::Animator* animator) const {
    animator->SetBool(AnimatorIsAliveFlag, _animatorIsAlive);
    animator->SetBool(AnimatorLevelFinishedFlag, _animatorIsGameOver);
    animator->SetBool(AnimatorWinFlag, _animatorIsGameOver);
    animator->SetBool(AnimatorIsStunnedFlag, _animatorIsStunned);
}

void AttackEntityAnimator::SpawnAnimation() {
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config == nullptr) return;
    AnimatedScale(config->UnitSpawnScaleCurve, config->UnitSpawnScaleTime);
}

void AttackEntityAnimator::PlayPowerUpGatesAnimation() {
    const GameConfig* config = Configs::Get<GameConfig>();
    if (config == nullptr) return;
    // Only the curve differs from the spawn effect. The duration is shared, so changing
    // UnitSpawnScaleTime changes both.
    AnimatedScale(config->UnitPowerUpGatesScaleCurve, config->UnitSpawnScaleTime);
}

void AttackEntityAnimator::AnimatedScale(const AnimationCurve& curve, float time) {
    if (!isActiveAndEnabled()) return;
    // Two running routines would both write the visual's scale each frame.
    StopRoutine(_scaleCoroutine);
    _scaleCoroutine = StartRoutine(ScaleRoutine(curve, time));
}

// The curve is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine AttackEntityAnimator::ScaleRoutine(AnimationCurve curve, float time) {
    MortalEntity* owner = _owner.Get();
    Transform* visual = owner != nullptr ? owner->VisualParent() : nullptr;
    if (visual == nullptr) co_return;
    // A time of 0 or less ends at once at the entity's own scale.
    float l = time > 0.0f ? 0.0f : 1.0f;
    while (l < 1.0f) {
        // With a time of 0.5, a frame of 0.1 seconds adds 0.2. The last step can pass 1, and the
        // curve is then evaluated beyond 1 for that frame.
        l += Time::unscaledDeltaTime() / time;
        visual->SetLocalScale(owner->DefaultScale() * (curve.Evaluate(l) * owner->ScaleMultiplier()));
        co_await NextFrame{};
        // The owner can disappear during the wait, so it is checked again before the next use.
        if (_owner.Get() == nullptr) co_return;
    }
    // Sets the final scale whatever value the curve ends on, with the multiplier read now, so a
    // change during the animation counts.
    visual->SetLocalScale(owner->DefaultScale() * owner->ScaleMultiplier());
}

}  // namespace Vantu::Entities
