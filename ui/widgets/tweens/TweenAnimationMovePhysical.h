#pragma once
#include "ui/widgets/tweens/TweenAnimation.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <optional>

class Rigidbody;

namespace Vantu::UI {

/// Moves its object's rigid body through the physics engine: each step
/// moves it by the step's `value` in total, relative to where it was when
/// the step began. Runs on game time.
class TweenAnimationMovePhysical : public TweenAnimation {
public:
    TweenPtr GetTweenAnimation(TweenAnimationData tweenData) override;

protected:
    void Awake() override;

private:
    /// Where the body is, or is about to be: a move commanded since the last
    /// physics step has not reached the body yet, and a step starting now
    /// must continue from it, not from the body's old pose.
    Vector3 CurrentPosition() const;
    void MoveTo(const Vector3& position);

    Ref<::Rigidbody> rb;
    std::optional<Vector3> _commanded;
    float _commandedAtFixedTime = 0.0f;
};

}  // namespace Vantu::UI
