#pragma once
#include "core/services/audio/AudioTypes.h"

class AudioSource;

namespace Vantu {

struct AudioServiceData;

/// The audio service as callers see it (`Services::Audio()`). Only the
/// operations the sound listeners need so far; the audio service brings the
/// rest (music, named channels, mixer snapshots) with it.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    /// One-shot of `data` on the channel with that index; nothing when the
    /// index is outside the channel list.
    virtual void PlaySourceOnce(int id, const AudioServiceData& data) = 0;
    /// The channel's index in the channel list, or -1.
    virtual int GetSourceId(AudioSource* source) = 0;
    /// The channel of a source type, created on first use.
    virtual AudioSource* GetSource(AudioSourceType sourceType) = 0;
};

}  // namespace Vantu
