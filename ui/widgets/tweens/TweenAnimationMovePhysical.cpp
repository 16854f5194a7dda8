/*
 * Turns each step into a tween that commands positions to the rigid body found in Awake. OnStart
 * fixes the step's starting point through CurrentPosition, and each update goes through MoveTo,
 * which records the command for the next step to continue from.
 */
#include "ui/widgets/tweens/TweenAnimationMovePhysical.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Rigidbody.h>

#include <memory>

namespace Vantu::UI {

void TweenAnimationMovePhysical::Awake() {
    TweenAnimation::Awake();
    rb = GetComponent<::Rigidbody>();
}

Vector3 TweenAnimationMovePhysical::CurrentPosition() const {
    // fixedTime changes only with a physics step, so an equal time means the command is still
    // pending.
    if (_commanded && Time::fixedTime() == _commandedAtFixedTime) return *_commanded;
    const ::Rigidbody* body = rb.Get();
    return body != nullptr ? body->position() : Vector3::zero();
}

void TweenAnimationMovePhysical::MoveTo(const Vector3& position) {
    ::Rigidbody* body = rb.Get();
    // Without a body nothing is recorded either.
    if (body == nullptr) return;
    body->MovePosition(position);
    _commanded = position;
    _commandedAtFixedTime = Time::fixedTime();
}

TweenPtr TweenAnimationMovePhysical::GetTweenAnimation(TweenAnimationData tweenData) {
    auto start = std::make_shared<Vector3>();
    Ref<TweenAnimationMovePhysical> self(this);
    const Vector3 offset = tweenData.value;
    return TweenExtensions::TweenTo01(this, tweenData.animationTime,
                                      [self, start, offset](float v) {
                                          // From x = 2 with an offset of 3, v = 0.5 commands 3.5.
                                          // The clamp cuts off an ease that overshoots.
                                          if (auto* me = self.Get()) me->MoveTo(*start + offset * Mathf::Clamp01(v));
                                      })
        ->SetEase(tweenData.ease)
        ->OnStart([self, start] {
            if (auto* me = self.Get()) *start = me->CurrentPosition();
        });
}

}  // namespace Vantu::UI
