#pragma once
#include "core/events/ScriptableListener.h"
#include "core/events/VibrationListenData.h"

namespace Vantu {

class IFeedbackService;

/// A listener asset that plays each entry's haptic pattern through the
/// haptics service when one of its events is raised.
class VibrationListener : public ScriptableListener<VibrationListenData> {
public:
    void Invoke(const EventListenData& data) override;

    /// Plays the entry's pattern through `feedback`; nothing when there is no service.
    static void PlayHaptic(IFeedbackService* feedback, const VibrationListenData& data);
};

}  // namespace Vantu
