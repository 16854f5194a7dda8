/*
 * Sends an entry's haptic pattern to the feedback service when one of its events is raised; a null
 * service or another entry type is ignored.
 */
#include "core/events/VibrationListener.h"

#include "core/app/Services.h"
#include "core/services/haptics/IFeedbackService.h"

namespace Vantu {

void VibrationListener::Invoke(const EventListenData& data) {
    if (const auto* vibration = dynamic_cast<const VibrationListenData*>(&data)) {
        PlayHaptic(Services::Feedback(), *vibration);
    }
}

void VibrationListener::PlayHaptic(IFeedbackService* feedback, const VibrationListenData& data) {
    if (feedback != nullptr) feedback->Haptic(data.HapticData);
}

}  // namespace Vantu
