#pragma once
#include "core/events/ScriptableListener.h"
#include "core/events/SoundListenData.h"

namespace Vantu {

class IAudioService;

/// A listener asset that plays each entry's sound once, on the audio
/// service's channel of the entry's source type, when one of its events is raised.
class SoundsListener : public ScriptableListener<SoundListenData> {
public:
    void Invoke(const EventListenData& data) override;

    /// Plays the entry's sound through `audio`; nothing when there is no service.
    static void PlaySound(IAudioService* audio, const SoundListenData& data);
};

}  // namespace Vantu
