#pragma once
#include "core/services/haptics/FeedbackHapticTypes.h"

namespace Vantu {
struct AudioServiceData;
}

namespace Vantu::UI {

/// The haptic pulses and click sounds of the game's buttons, through the
/// feedback and audio services. Each call does nothing while its service
/// does not exist, so a button works the same without feedback.
class ButtonFeedback {
public:
    /// A pulse of the fixed pattern `type`.
    static void Haptic(FeedbackHapticTypes type);
    /// A one-shot of `sound` on the UI channel ("UISource").
    static void PlayOnUISource(const AudioServiceData& sound);
    /// A one-shot of `sound` as a sound effect.
    static void PlayFX(const AudioServiceData& sound);
    /// The common click of buttons from the audio config; null while the
    /// game has no audio config, and a click then plays no common sound.
    static const AudioServiceData* CommonButtonSound();
};

}  // namespace Vantu::UI
