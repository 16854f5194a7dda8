#pragma once
#include "ui/widgets/tweens/TweenAnimation.h"

#include <engine/core/Ref.h>
#include <engine/math/Quaternion.h>

#include <optional>

class Rigidbody;

namespace Vantu::UI {

/// Turns its object's rigid body through the physics engine: each step adds
/// the step's `value` (Euler angles in degrees) to the rotation the body had
/// when the step began, blending there by normalised interpolation. Runs on
/// game time.
class TweenAnimationRotatePhysical : public TweenAnimation {
public:
    TweenPtr GetTweenAnimation(TweenAnimationData tweenData) override;

    /// The rotation whose Euler angles, each brought into 0..360, are those
    /// of `start` plus `angles`.
    static Quaternion AddEuler(const Quaternion& start, const Vector3& angles);

protected:
    void Awake() override;

private:
    /// As for moves: a turn commanded since the last physics step counts as
    /// where the body is.
    Quaternion CurrentRotation() const;
    void TurnTo(const Quaternion& rotation);

    Ref<::Rigidbody> rb;
    std::optional<Quaternion> _commanded;
    float _commandedAtFixedTime = 0.0f;
};

}  // namespace Vantu::UI
