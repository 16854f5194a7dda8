/*
 * Plays an entry's sound when one of its events is raised, looking up the audio source by type and
 * then its id.
 */
#include "core/events/SoundsListener.h"

#include "core/app/Services.h"
#include "core/services/audio/IAudioService.h"

namespace Vantu {

void SoundsListener::Invoke(const EventListenData& data) {
    // An entry of another type is ignored.
    if (const auto* sound = dynamic_cast<const SoundListenData*>(&data)) PlaySound(Services::Audio(), *sound);
}

void SoundsListener::PlaySound(IAudioService* audio, const SoundListenData& data) {
    if (audio == nullptr) return;
    const int sourceId = audio->GetSourceId(audio->GetSource(data.SourceType));
    audio->PlaySourceOnce(sourceId, data.SoundData);
}

}  // namespace Vantu
