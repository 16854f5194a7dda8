#pragma once
#include "core/services/haptics/FeedbackHapticTypes.h"

namespace Vantu {

struct HapticData;

/// The haptics service as callers see it (`Services::Feedback()`): fixed and
/// rate-limited pulses, curve-driven patterns, continuous vibration, and the
/// player's switch over all of them.
class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;
    /// When enabled, the fixed vibration of the type.
    virtual void Haptic(FeedbackHapticTypes type) = 0;
    /// When enabled, one emphasis pulse (values divided by the configured divider).
    virtual void Haptic(float intensity, float sharpness) = 0;
    /// When enabled, plays the record's pattern.
    virtual void Haptic(const HapticData& hapticData) = 0;
    /// The fixed vibration at most once per the type's minimum interval (types 0 to 2 only).
    virtual void HapticLimited(FeedbackHapticTypes type) = 0;
    /// When enabled: stops the running vibration, then vibrates constantly for `duration` s.
    virtual void StartContinuousHaptic(float intensity, float sharpness, float duration) = 0;
    /// Stops the running vibration, enabled or not.
    virtual void StopContinuousHaptic() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace Vantu
