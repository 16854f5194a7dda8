#pragma once
#include "core/services/haptics/FeedbackHapticTypes.h"
#include <engine/math/AnimationCurve.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// One haptic pattern as components and data assets describe it: a fixed
/// type, or pulses whose intensity and sharpness follow curves over the
/// normalised time of `CustomDuration`.
struct HapticData {
    bool IsCustomHaptic = false;
    FeedbackHapticTypes HapticType = FeedbackHapticTypes::LightImpact;
    /// Seconds of scaled game time before the haptic starts.
    float PlayDelay = 0.0f;
    AnimationCurve CustomIntensity;
    AnimationCurve CustomSharpness;
    /// Real seconds between two pulses of a custom haptic.
    float DelayPerTick = 0.0f;
    float CustomDuration = 0.0f;

    VANTU_RECORD(IsCustomHaptic, HapticType, PlayDelay, CustomIntensity, CustomSharpness, DelayPerTick, CustomDuration)
};

}  // namespace Vantu
