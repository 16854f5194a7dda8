/*
 * Starts, holds and stops the voices of a source and keeps the device in step. Play and
 * PlayOneShot both go through StartVoice, which starts the voice on the device and registers the
 * source with AudioSystem; from then on AudioSystem moves the playheads and sends gain changes,
 * until the source has no voice left and is untracked. The output group loads in two steps:
 * VisitFields reads the mixer and the group's name, and Awake looks the group up.
 */
#include <engine/audio/AudioSource.h>

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioMixer.h>
#include <engine/audio/AudioSystem.h>
#include <engine/audio/IAudioDevice.h>
#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

namespace {

// NaN needs its own case: it fails every comparison, so std::clamp would pass it through into the
// gains.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// An asset is its resource path in data files; copies carry the loaded asset
// itself. `path` is set to the path read.
template <class T>
void VisitAsset(FieldVisitor& v, const char* name, Ref<T>& asset, std::string& path) {
    // Only a string is loaded as a path; any other kind, and all writing, goes through the plain
    // reference visit.
    if (v.reading() && v.Peek(name, FieldFlags::None) == FieldKind::String) {
        v.VisitString(name, path, FieldFlags::None);
        asset = path.empty() ? nullptr : Resources::Load<T>(path);
        return;
    }
    Visit(v, name, asset);
}

struct ListenerState {
    float volume = 1.0f;
    bool pause = false;
};

ListenerState& Listener() {
    static StaticSlot<ListenerState> slot("AudioListener");
    return *slot;
}

}  // namespace

// ---- AudioListener ------------------------------------------------------------

float AudioListener::volume() { return Listener().volume; }
void AudioListener::SetVolume(float volume) { Listener().volume = Clamp01(volume); }
bool AudioListener::pause() { return Listener().pause; }
// Only the flag changes here. The next AudioSystem::Advance sees the difference and holds or
// resumes the voices of every tracked source.
void AudioListener::SetPause(bool pause) { Listener().pause = pause; }

// ---- AudioSource ----------------------------------------------------------------

AudioClip* AudioSource::clip() const { return _clip.Get(); }

// `_output` is a plain pointer into the mixer, so the weak mixer reference is tested before it is
// handed out.
AudioMixerGroup* AudioSource::outputAudioMixerGroup() const { return _outputMixer.Get() != nullptr ? _output : nullptr; }

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again leaves it playing from where it is.
    if (clip == _clip.Get()) return;
    // The old clip does not go on sounding under the new one's name.
    StopMain();
    _clip = clip;
}

// Voices already sounding take the new volume at the next frame's gain update.
void AudioSource::SetVolume(float volume) { _volume = Clamp01(volume); }
void AudioSource::SetLoop(bool loop) { _loop = loop; }
void AudioSource::SetMute(bool mute) { _mute = mute; }
void AudioSource::SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    _output = group;
    _outputMixer = group != nullptr ? group->audioMixer() : nullptr;
    _outputGroupName = group != nullptr ? group->name() : std::string();
    _outputMixerPath.clear();
}

// With volume 0.5, scale 0.5, a group gain of 1 and listener volume 0.8, the result is 0.2.
// Without a live mixer and a group, the group counts as 1.
float AudioSource::GainFor(float scale) const {
    if (_mute) return 0.0f;
    AudioMixer* mixer = _outputMixer.Get();
    float group = mixer != nullptr && _output != nullptr ? mixer->GroupGain(_output) : 1.0f;
    return _volume * scale * group * AudioListener::volume();
}

AudioSource::Voice AudioSource::StartVoice(AudioClip* clip, float scale, bool loop, bool oneShot) {
    Voice voice;
    voice.id = AudioSystem::NextVoiceId();
    voice.clip = clip;
    voice.length = clip->length();
    voice.scale = scale;
    // Kept equal to what the device is told below, because AdvanceSource sends a gain only when it
    // differs from this one.
    voice.gain = GainFor(scale);

    AudioVoice started;
    started.voice = voice.id;
    started.clip = clip;
    started.source = gameObject() != nullptr ? gameObject()->name() : std::string();
    started.volume = _volume * scale;
    started.gain = voice.gain;
    started.loop = loop;
    started.oneShot = oneShot;
    IAudioDevice& device = AudioDevice::Instance();
    device.StartVoice(started);
    // A one-shot started on a paused source begins held, and UnPause releases it with the others.
    if (AudioListener::pause() || _paused) device.PauseVoice(voice.id, true);
    AudioSystem::Track(this);
    return voice;
}

void AudioSource::StopMain() {
    if (_main.id != 0) AudioDevice::Instance().StopVoice(_main.id);
    _main = Voice{};
    // While one-shots remain, the source stays tracked and keeps its pause, so changing the clip
    // of a paused source does not release them.
    if (!HasVoices()) {
        _paused = false;
        AudioSystem::Untrack(this);
    }
}

void AudioSource::Play() {
    AudioClip* clip = _clip.Get();
    if (clip == nullptr) return;
    if (!isActiveAndEnabled()) {
        Logger::Log(LogType::Warning, "AudioSource '" + name() + "': cannot play while disabled or inactive", this);
        return;
    }
    // Playing lifts the pause for held one-shots too; otherwise the new voice would start held.
    if (_paused) UnPause();
    StopMain();
    _main = StartVoice(clip, 1.0f, _loop, false);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr) return;
    if (!isActiveAndEnabled()) {
        Logger::Log(LogType::Warning, "AudioSource '" + name() + "': cannot play while disabled or inactive", this);
        return;
    }
    // NaN becomes silence and negatives become 0, but there is no upper limit: 2.5 stays 2.5.
    float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    _oneShots.push_back(StartVoice(clip, scale, false, true));
}

void AudioSource::Pause() {
    // With no voices there is nothing to pause, so the flag is not left set for a later start.
    if (_paused || !HasVoices()) return;
    _paused = true;
    HoldVoices(true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // With `_paused` now false, AudioSystem::Advance resumes them when the listener's pause lifts.
    if (AudioListener::pause()) return;  // the listener still holds them
    HoldVoices(false);
}

void AudioSource::HoldVoices(bool hold) const {
    IAudioDevice& device = AudioDevice::Instance();
    if (_main.id != 0) device.PauseVoice(_main.id, hold);
    for (const Voice& shot : _oneShots) device.PauseVoice(shot.id, hold);
}

void AudioSource::Stop() {
    IAudioDevice& device = AudioDevice::Instance();
    for (const Voice& shot : _oneShots) device.StopVoice(shot.id);
    // Emptied before StopMain, which then finds no voices left.
    _oneShots.clear();
    StopMain();
    _paused = false;
    AudioSystem::Untrack(this);
}

// The listener's pause does not count here: a held clip still reports true.
bool AudioSource::isPlaying() const { return _main.id != 0 && !_paused; }
float AudioSource::time() const { return _main.time; }
int AudioSource::oneShotCount() const { return static_cast<int>(_oneShots.size()); }

void AudioSource::ResolveOutput() {
    // A group set from code is kept, and a source without a group name has no output to find.
    if (_output != nullptr || _outputGroupName.empty()) return;
    if (_outputMixer.Get() == nullptr) {
        Logger::Log(LogType::Error, "AudioSource '" + name() + "': output group \"" + _outputGroupName +
                                        "\" has no mixer" + (_outputMixerPath.empty() ? "" : " (\"" + _outputMixerPath + "\")"),
                    this);
        return;
    }
    _output = _outputMixer.Get()->FindGroup(_outputGroupName);
    if (_output == nullptr) {
        Logger::Log(LogType::Error, "AudioSource '" + name() + "': mixer '" + _outputMixer.Get()->name() +
                                        "' has no group \"" + _outputGroupName + "\"",
                    this);
    }
}

void AudioSource::Awake() { ResolveOutput(); }

void AudioSource::OnEnable() {
    if (_enabledOnce) return;
    // Set even when nothing plays, so a clip assigned later does not start at the next enable.
    _enabledOnce = true;
    if (_playOnAwake && _clip.Get() != nullptr) Play();
}

// Voices end here for good; enabling the source again does not resume them.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    std::string clipPath;
    VisitAsset(v, "clip", _clip, clipPath);
    Visit(v, "volume", _volume);
    Visit(v, "loop", _loop);
    Visit(v, "mute", _mute);
    Visit(v, "playOnAwake", _playOnAwake);
    if (v.reading()) {
        _volume = Clamp01(_volume);
        FieldKind kind = v.Peek("output", FieldFlags::None);
        if (kind == FieldKind::Null) SetOutputAudioMixerGroup(nullptr);
        // Anything but an object ends the reading here; only an explicit null clears the output,
        // so a missing field keeps the current one.
        if (kind != FieldKind::Object || !v.BeginRecord("output", FieldFlags::None)) return;
        _output = nullptr;  // resolved by name once the mixer reference is known (Awake)
        VisitAsset(v, "mixer", _outputMixer, _outputMixerPath);
        Visit(v, "group", _outputGroupName);
        v.EndRecord();
        return;
    }
    // An output whose mixer is gone is written as null, even if a group name is still stored.
    if (_outputMixer.Get() == nullptr) {
        v.VisitNull("output");
        return;
    }
    if (!v.BeginRecord("output", FieldFlags::None)) return;
    Visit(v, "mixer", _outputMixer);
    Visit(v, "group", _outputGroupName);
    v.EndRecord();
}
