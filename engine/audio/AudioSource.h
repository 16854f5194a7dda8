#pragma once
#include <engine/core/Behaviour.h>

#include <string>

class AudioClip;
class AudioMixerGroup;

/// Plays clips. `Play` plays the source's clip (replacing what it played);
/// `PlayOneShot` plays a clip beside it at `volume × volumeScale` (one-shots
/// overlap and ignore the loop flag). A source that is disabled or whose
/// object is deactivated stops. Every start goes to the audio device, the
/// null device by default, which records it.
///
/// Serialized fields: "clip" (asset path), "volume", "loop", "mute",
/// "playOnAwake", "output" ({"mixer": "Audio/Mixer", "group": "Music"}).
class AudioSource : public Behaviour {
public:
    AudioClip* clip() const { return _clip; }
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
    AudioMixerGroup* outputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    void Play();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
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
    AudioClip* _clip = nullptr;
    std::string _clipPath;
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
