#pragma once
#include "entities/mortal/MortalEntityAnimator.h"

#include <engine/loop/Routine.h>
#include <engine/math/AnimationCurve.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <array>
#include <optional>
#include <string>

class Transform;
struct AnimationClip;

namespace Vantu::Entities {

/// Drives the animator of everything that attacks. The attack clip is sped
/// up or slowed down so that it lasts the entity's attack time, and the hit
/// lands on the clip's hit frame; the alive, game-over and stunned flags
/// follow the entity; a freshly spawned entity scales up from the spawn curve.
class AttackEntityAnimator : public MortalEntityAnimator {
public:
    static constexpr const char* ANIMATOR_ATTACK_NAME = "Attack";
    /// The clip every attacking entity's controller names its attack by.
    static constexpr const char* REFERENCE_ATTACK_CLIP_NAME = "Attack0";
    static constexpr int NORMAL_ATTACKS_COUNT = 4;
    /// The rate attack clips are made at: an entity without an animator
    /// counts its hit frame in it.
    static constexpr float DEFAULT_CLIP_FRAME_RATE = 30.0f;
    static constexpr int SPECIAL_ATTACK_INDEX = 4;

    static const int AnimatorAttackTrigger;
    static const int AnimatorIsAliveFlag;
    static const int AnimatorLevelFinishedFlag;
    static const int AnimatorIsStunnedFlag;
    static const int AnimatorWinFlag;
    static const int AnimatorAttackSpeedValue;
    static const int AnimatorAttackIndexValue;

    /// The clip whose length and frame rate set the attack timing; null
    /// after a special attack until the next normal one.
    const AnimationClip* ReferenceAttackClip = nullptr;
    /// How many times faster than recorded the attack clip plays.
    float AttackAnimationSpeedMultiplier = 1.0f;

    /// A normal attack picks one of the four attack clips at random; the
    /// special one (a skill's) plays the fifth, which has no clip.
    void SetAttackAnimatorTrigger(bool isSpecial);
    /// Plays attack `attackIndex` (0-3 normal, 4 special).
    void SetAttackTrigger(int attackIndex);
    /// The speed that makes the reference clip last the owner's attack time
    /// (1 without a reference clip), into the animator's "AttackSpeed".
    void UpdateCurrentAttackAnimTime();
    /// Seconds from the attack's start to `hitFrame` of the reference clip
    /// at the current speed; 0 without a reference clip.
    float GetHitDelay(int hitFrame) const;
    /// The hit delay of an entity with `animator`; an entity made without
    /// one (in code) times its hit as an unscaled clip at the usual rate would.
    static float HitDelayOf(const AttackEntityAnimator* animator, int hitFrame) {
        if (animator == nullptr) return static_cast<float>(hitFrame) / DEFAULT_CLIP_FRAME_RATE;
        return animator->GetHitDelay(hitFrame);
    }

    virtual void SpawnAnimation();
    void PlayPowerUpGatesAnimation();
    /// Scales the owner's visual root along `curve` over `time` seconds of
    /// real time (a paused battle still shows a spawn), ending at its own scale.
    virtual void AnimatedScale(const AnimationCurve& curve, float time);

    void Reset() override;
    void OnTakeFromPool() override;
    bool UpdateAnimations() override;

    /// The attack clips, entries 0-3 normal, 4 special; unset without an animator.
    const std::optional<std::array<const AnimationClip*, 5>>& AttackClips() const { return _attackClips; }

    VANTU_DECLARE_FIELDS()

protected:
    void SetUp() override;
    /// The root the spawn scale acts on.

private:
    Routine ScaleRoutine(AnimationCurve curve, float time);
    void WriteFlags(::Animator* animator) const;

    std::optional<std::array<const AnimationClip*, 5>> _attackClips;
    bool _animatorIsGameOver = false;
    bool _animatorIsAlive = false;
    bool _animatorIsStunned = false;
    RoutineHandle _scaleCoroutine;
};

}  // namespace Vantu::Entities
