#pragma once
#include <string>
#include <vector>

class AudioClip;

/// One sound started on the device.
struct AudioVoice {
    /// Unique in a run.
    int voice = 0;
    const AudioClip* clip = nullptr;
    /// The playing source's object name (for recordings and logs).
    std::string source;
    /// The source's volume (times the one-shot's scale), before the mixer.
    float volume = 1.0f;
    /// What is heard: volume × mixer group gain × listener volume; 0 when muted.
    float gain = 1.0f;
    bool loop = false;
    bool oneShot = false;
};

/// Where sound goes. The audio system starts and stops voices on it and
/// updates each playing voice's gain once a frame (mute, volume, mixer).
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual void StartVoice(const AudioVoice& voice) = 0;
    virtual void SetVoiceGain(int voice, float gain) = 0;
    virtual void PauseVoice(int voice, bool paused) = 0;
    virtual void StopVoice(int voice) = 0;
};

/// The default device: plays nothing and records every voice started, for
/// tests and headless runs.
class NullAudioDevice : public IAudioDevice {
public:
    struct Played {
        AudioVoice voice;
        /// The clip's name ("" without a clip).
        std::string clip;
        /// Time::frameCount() at the start.
        int frame = 0;
    };

    void StartVoice(const AudioVoice& voice) override;
    void SetVoiceGain(int voice, float gain) override;
    void PauseVoice(int voice, bool paused) override;
    void StopVoice(int voice) override;

    const std::vector<Played>& played() const { return _played; }
    void Clear() { _played.clear(); }

private:
    std::vector<Played> _played;
};

/// The installed device (the null device unless the app or a test installs
/// another; never owned). A world reset puts the null device back, after the
/// reset's destruction of every source has stopped their voices on the
/// installed one: a test's device must live until then (a fixture member).
class AudioDevice {
public:
    static IAudioDevice& Instance();
    /// Null goes back to the null device.
    static void SetInstance(IAudioDevice* device);
    /// The engine's own null device (its recording is cleared by a world reset).
    static NullAudioDevice& Null();
};
