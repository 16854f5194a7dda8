#pragma once

namespace Vantu {

/// The fixed haptic patterns of the haptics service.
enum class FeedbackHapticTypes : int {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
    Soft = 8,
};

}  // namespace Vantu
