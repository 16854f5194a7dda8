#pragma once

namespace Vantu {

struct HapticData;

/// The haptics service as callers see it (`Services::Feedback()`). Only the
/// operation the vibration listeners need so far; the haptics service brings
/// the rest (fixed and limited pulses, continuous vibration, the switch).
class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;
    /// When haptics are enabled, plays the record's pattern.
    virtual void Haptic(const HapticData& hapticData) = 0;
};

}  // namespace Vantu
