#pragma once
#include "entities/mortal/AttackEntityAnimator.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class Transform;

namespace Vantu::Entities {

class Character;
class MortalEntity;

/// The animator of a moving unit: the attack animator's work, plus its move
/// speed, its grounded flag, a random offset that keeps a crowd out of step,
/// and a short recoil of the chest when a blow lands.
class CharacterAnimator : public AttackEntityAnimator {
public:
    static const int AnimatorSpeedFactorValue;
    static const int AnimatorRandomOffsetValue;
    static const int IsGroundedFlag;

    void Reset() override;
    bool UpdateAnimations() override;

    Transform* ImpactBone() const { return _impactBone.Get(); }
    /// The recoil added to the bone's animated rotation now; identity when none runs.
    const Quaternion& CurrentImpactRotation() const { return _currentImpactRotation; }

    VANTU_DECLARE_FIELDS()

protected:
    void SetUp() override;
    void OnDestroy() override;
    /// After the animators have posed the bone this frame.
    void LateUpdate() override;

private:
    void OnHitedBy(Vector3 position, MortalEntity* sender);
    Routine HitImpactRoutine(Vector3 direction);

    Character* _characterOwner = nullptr;
    Ref<Transform> _impactBone;
    float _impactMultiplier = 1.0f;
    RoutineHandle _hitImpactCoroutine;
    Quaternion _currentImpactRotation = Quaternion::identity();
    Quaternion _startRotation = Quaternion::identity();
    // What the recoil wrote last frame and the rotation it started from: a
    // bone no clip poses still holds it, and must not take the recoil twice.
    Quaternion _writtenRotation = Quaternion::identity();
    Quaternion _unrecoiledRotation = Quaternion::identity();
    bool _recoilWritten = false;
};

}  // namespace Vantu::Entities
