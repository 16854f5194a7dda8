#pragma once
#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

/// The animator of a building that attacks: the attack trigger and the
/// speed at which its attack clip plays.
///
/// The attack clips and their controller come with the unit animators;
/// until then the trigger is only counted and the reference clip's frame
/// rate is the clips' 30 frames a second.
// STAND-IN: unit animators
class AttackBuildingAnimator : public Behaviour {
public:
    static constexpr float REFERENCE_CLIP_FRAME_RATE = 30.0f;

    /// Starts the attack clip of `attackIndex`.
    void SetAttackTrigger(int attackIndex) {
        _lastAttackIndex = attackIndex;
        ++_attackTriggerCount;
    }
    /// The frame rate of the clip the hit frame counts in.
    float ReferenceAttackClipFrameRate() const { return REFERENCE_CLIP_FRAME_RATE; }

    /// The attack clip plays this many times faster (a faster shot hits sooner).
    float AttackAnimationSpeedMultiplier = 1.0f;

    int AttackTriggerCount() const { return _attackTriggerCount; }
    int LastAttackIndex() const { return _lastAttackIndex; }

    VANTU_FIELDS(Behaviour, AttackAnimationSpeedMultiplier)

private:
    int _attackTriggerCount = 0;
    int _lastAttackIndex = -1;
};

}  // namespace Vantu::Entities
