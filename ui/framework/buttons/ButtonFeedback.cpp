/*
 * Forwards the pulses and clicks of buttons to the haptic and audio services, looking the service
 * up afresh on each call and dropping the request when there is none, so nothing is kept between
 * calls.
 */
#include "ui/framework/buttons/ButtonFeedback.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/AudioServiceData.h"
#include "core/services/audio/IAudioService.h"
#include "core/services/haptics/HapticData.h"
#include "core/services/haptics/IFeedbackService.h"

namespace Vantu::UI {
namespace {
// The channel every button click plays on.
constexpr const char* UI_SOURCE_NAME = "UISource";
}  // namespace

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
    audio->PlaySourceOnce(UI_SOURCE_NAME, sound);
}

void ButtonFeedback::PlayFX(const AudioServiceData& sound) {
    IAudioService* audio = Services::Audio();
    if (audio == nullptr) return;
    audio->PlayFX(sound);
}

// The result points into the config object itself, not to a copy, so callers use it at once and
// never free it.
const AudioServiceData* ButtonFeedback::CommonButtonSound() {
    const AudioConfig* config = Configs::Get<AudioConfig>();
    return config != nullptr ? &config->ButtonSounds : nullptr;
}

}  // namespace Vantu::UI
