/*
 * Turns each step into a tween that commands rotations to the rigid body found in Awake. OnStart
 * reads the current rotation and derives the step's target from it, the updates blend between the
 * two, and TurnTo records each command so that a step starting before the next physics step
 * continues from it.
 */
#include "ui/widgets/tweens/TweenAnimationRotatePhysical.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Rigidbody.h>

#include <memory>

namespace Vantu::UI {
namespace {

// The two ends of one step, shared by its callbacks. They stay at identity until the step begins.
struct StepRotations {
    Quaternion start = Quaternion::identity();
    Quaternion target = Quaternion::identity();
};

}  // namespace

void TweenAnimationRotatePhysical::Awake() {
    TweenAnimation::Awake();
    rb = GetComponent<::Rigidbody>();
}

Quaternion TweenAnimationRotatePhysical::AddEuler(const Quaternion& start, const Vector3& angles) {
    // Angles add per axis and wrap: 350 plus 20 gives 10, and 10 minus 30 gives 340. A step of 360
    // therefore ends on its starting angles.
    Vector3 euler = start.eulerAngles() + angles;
    return Quaternion::Euler(Mathf::Repeat(euler.x, 360.0f), Mathf::Repeat(euler.y, 360.0f),
                             Mathf::Repeat(euler.z, 360.0f));
}

Quaternion TweenAnimationRotatePhysical::CurrentRotation() const {
    // An equal fixedTime means no physics step has run since the command, so the body still
    // reports its old rotation.
    if (_commanded && Time::fixedTime() == _commandedAtFixedTime) return *_commanded;
    const ::Rigidbody* body = rb.Get();
    return body != nullptr ? body->rotation() : Quaternion::identity();
}

void TweenAnimationRotatePhysical::TurnTo(const Quaternion& rotation) {
    ::Rigidbody* body = rb.Get();
    if (body == nullptr) return;
    body->MoveRotation(rotation);
    _commanded = rotation;
    _commandedAtFixedTime = Time::fixedTime();
}

TweenPtr TweenAnimationRotatePhysical::GetTweenAnimation(TweenAnimationData tweenData) {
    auto rotations = std::make_shared<StepRotations>();
    Ref<TweenAnimationRotatePhysical> self(this);
    const Vector3 angles = tweenData.value;
    return TweenExtensions::TweenTo01(this, tweenData.animationTime,
                                      [self, rotations](float v) {
                                          if (auto* me = self.Get()) {
                                              me->TurnTo(Quaternion::Lerp(rotations->start, rotations->target,
                                                                          Mathf::Clamp01(v)));
                                          }
                                      })
        ->SetEase(tweenData.ease)
        ->OnStart([self, rotations, angles] {
            auto* me = self.Get();
            if (me == nullptr) return;
            // Read when the step begins, not when the sequence is built, because earlier steps
            // will have turned the body by then. The target depends on it, so it comes first.
            rotations->start = me->CurrentRotation();
            rotations->target = AddEuler(rotations->start, angles);
        });
}

}  // namespace Vantu::UI
