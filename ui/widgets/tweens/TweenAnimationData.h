#pragma once
#include "core/services/tweens/Ease.h"

#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

/// One step of a TweenAnimation: what `value` means (a target, an offset,
/// angles) is the animation subclass's; the step runs for `animationTime`
/// seconds with `ease`, then the sequence pauses `delayAfterFinish` seconds.
struct TweenAnimationData {
    float delayAfterFinish = 0.0f;
    Vector3 value;
    float animationTime = 0.0f;
    Ease ease = Ease::Linear;
    VANTU_RECORD(delayAfterFinish, value, animationTime, ease)
};

}  // namespace Vantu::UI
