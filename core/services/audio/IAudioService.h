#pragma once
#include "core/services/audio/AudioTypes.h"

#include <string>

class AudioSource;

namespace Vantu {

struct AudioServiceData;

/// The audio service as callers see it (`Services::Audio()`): two music
/// layers, named effect channels created on demand, one-shots and the mixer.
/// A channel's id is its index in the service's channel list.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    /// Starts the ambient-music check for the scene being initialised.
    virtual void InitLevelMusic() = 0;
    /// Plays `data` on the channel with that index; nothing when the index is outside the list.
    virtual void PlaySource(int id, const AudioServiceData& data, bool loop) = 0;
    /// Plays `data` on the named channel (created on first use).
    virtual void PlaySource(const std::string& name, const AudioServiceData& data, bool loop) = 0;
    /// One-shot on the channel with that index; nothing when outside the list.
    virtual void PlaySourceOnce(int id, const AudioServiceData& data) = 0;
    virtual void PlaySourceOnce(const std::string& name, const AudioServiceData& data) = 0;
    /// After `delay` real seconds, one-shot on the named channel: the clip is
    /// picked, and the repeat interval checked, when the delay ends, so the
    /// record must outlive the delay (a config's record does).
    virtual void PlaySourceOnce(const std::string& name, const AudioServiceData& data, float delay) = 0;
    virtual void PauseSource(const std::string& name) = 0;
    virtual void StopSource(const std::string& name) = 0;
    virtual void StopSource(int id) = 0;
    /// One-shot on the effects channel ("SFX").
    virtual void PlayFX(const AudioServiceData& data) = 0;
    /// After `delay` real seconds, one-shot on the effects channel (as the
    /// delayed `PlaySourceOnce`).
    virtual void PlayFX(const AudioServiceData& data, float delay) = 0;
    /// Sets an exposed parameter of the mixer.
    virtual void SetFloatParam(const std::string& name, float val) = 0;
    /// Moves the mixer to the named snapshot over `time` seconds; nothing for an unknown name.
    virtual void SetActiveSnapshot(const std::string& name, float time) = 0;
    virtual bool Mute() const = 0;
    /// Stores the flag and applies it to every listed channel (not to the music).
    virtual void SetMute(bool mute) = 0;
    /// Destroys every listed channel's object and empties the list.
    virtual void Clear() = 0;
    /// The channel's index in the channel list, or -1.
    virtual int GetSourceId(AudioSource* source) = 0;
    virtual void ReloadAudioObject() = 0;
    /// Mutes or unmutes both music sources by the player's music switch.
    virtual void UpdateMainMusicState() = 0;
    /// Glides both music sources to `value01` (clamped to 0..1) over 0.5 s.
    virtual void ChangeMainMusicVolume(float value01) = 0;
    /// The channel of a source type, created on first use.
    virtual AudioSource* GetSource(AudioSourceType sourceType) = 0;
    /// The first channel of that name, created (and listed) when there is none.
    virtual AudioSource* GetSource(const std::string& name) = 0;
};

}  // namespace Vantu
