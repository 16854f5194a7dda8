#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <string>
#include <vector>

class AudioClip;
class AudioMixer;
class AudioMixerGroup;

/// Plays clips. `Play` plays the source's clip (replacing what it played);
/// `PlayOneShot` plays a clip beside it at `volume × volumeScale` (one-shots
/// overlap and ignore the loop flag). A source that is disabled or whose
/// object is deactivated stops. Every start goes to the audio device, the
/// null device by default, which records it. A source that cannot sound
/// (disabled, inactive) refuses Play and PlayOneShot with a warning.
/// `playOnAwake` plays the clip the first time the source is enabled, not
/// at later enables. Playheads run in real time (see AudioSystem).
///
/// Serialized fields: "clip" (asset path), "volume", "loop", "mute",
/// "playOnAwake", "output" ({"mixer": "Audio/Mixer", "group": "Music"}).
class AudioSource : public Behaviour {
public:
    /// Null once the clip was unloaded.
    AudioClip* clip() const;
    /// A different clip stops the one playing (one-shots go on).
    void SetClip(AudioClip* clip);
    float volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake);
    /// Null once its mixer was unloaded.
    AudioMixerGroup* outputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    /// Plays the clip from 0 on a new voice; nothing without a clip.
    void Play();
    /// Nothing for a null clip. The scale is not clamped (0 or more).
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    /// Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    /// Stops the clip and every one-shot.
    void Stop();

    /// The clip plays (not paused, not past its end unless looping).
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const;
    /// One-shots still sounding.
    int oneShotCount() const;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "AudioSource"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    struct Voice {
        int id = 0;
        const AudioClip* clip = nullptr;
        /// Taken at the start, so an unloaded clip is never read again.
        float length = 0.0f;
        float time = 0.0f;
        float scale = 1.0f;
        /// The gain last given to the device.
        float gain = 0.0f;
    };

    /// What is heard of a voice at `scale` now.
    float GainFor(float scale) const;
    Voice StartVoice(AudioClip* clip, float scale, bool loop, bool oneShot);
    void StopMain();
    /// Holds (or lets go) the clip and every one-shot on the device.
    void HoldVoices(bool hold) const;
    bool HasVoices() const { return _main.id != 0 || !_oneShots.empty(); }
    void ResolveOutput();

    Voice _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;
    bool _enabledOnce = false;
    // Weak: clips and mixers are assets a resource unload may free under a playing source.
    Ref<AudioMixer> _outputMixer;

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    AudioMixerGroup* _output = nullptr;
    std::string _outputMixerPath;
    std::string _outputGroupName;
};

/// The ear of the scene. Its static volume scales everything; pause stops
/// every source from advancing.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool pause);

    const char* TypeName() const override { return "AudioListener"; }
};
