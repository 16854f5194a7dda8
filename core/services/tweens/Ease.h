#pragma once

namespace Vantu {

/// Easing curves of value tweens, in their serialized order. All but
/// `Spring` are Robert Penner's classic equations.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutElastic) + 1;

namespace Easing {

/// The eased value between `start` and `end` at `fraction` (0..1) of the
/// way. Back and elastic curves overshoot; nothing is clamped except by
/// `Spring`. An ease outside the enumeration falls back to linear.
float Evaluate(Ease ease, float start, float end, float fraction);

}  // namespace Easing
}  // namespace Vantu
