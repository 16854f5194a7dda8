#pragma once
#include <engine/audio/IAudioDevice.h>

#include <memory>
#include <string>

/// The real sound device of the desktop window, over SDL's audio callback.
/// It mixes every voice on SDL's thread; the game thread only posts starts,
/// stops, pauses and gains. A clip with a WAV plays the file (converted to
/// the device format once per file); a clip without one plays a soft sine
/// tone of its frequency for its length, with a short fade at both ends.
class SdlAudioDevice : public IAudioDevice {
public:
    /// A running device, or null with `error` saying why (built without SDL,
    /// no audio driver, the device would not open).
    static std::unique_ptr<IAudioDevice> Open(std::string& error);

    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void StartVoice(const AudioVoice& voice) override;
    void SetVoiceGain(int voice, float gain) override;
    void PauseVoice(int voice, bool paused) override;
    void StopVoice(int voice) override;

    /// Voices still sounding (tests, diagnostics).
    int voiceCount() const;

private:
    struct Impl;
    explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};
