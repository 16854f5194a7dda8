#include "ui/framework/buttons/ButtonFeedback.h"

#include "core/app/Services.h"
#include "core/services/audio/AudioServiceData.h"
#include "core/services/audio/IAudioService.h"
#include "core/services/haptics/HapticData.h"
#include "core/services/haptics/IFeedbackService.h"

namespace Vantu::UI {

void ButtonFeedback::Haptic(FeedbackHapticTypes type) {
    IFeedbackService* feedback = Services::Feedback();
    if (feedback == nullptr) return;
    HapticData data;
    data.HapticType = type;
    feedback->Haptic(data);
}

void ButtonFeedback::PlayOnUISource(const AudioServiceData& sound) {
    IAudioService* audio = Services::Audio();
    if (audio == nullptr) return;
    audio->PlaySourceOnce(audio->GetSourceId(audio->GetSource(AudioSourceType::UI)), sound);
}

void ButtonFeedback::PlayFX(const AudioServiceData& sound) {
    // The audio interface has no effects channel of its own yet; the UI
    // channel is the nearest one a click can use meanwhile.
    PlayOnUISource(sound);
}

const AudioServiceData* ButtonFeedback::CommonButtonSound() { return nullptr; }

}  // namespace Vantu::UI
