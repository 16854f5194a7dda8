/*
 * Owns the audio sources: one container object with two looping music layers and a growing list of
 * effect channels, addressed by name or by list position. Awake resolves the mixer groups that new
 * sources are routed to, and StartAsRoutine later builds the container and subscribes the
 * handlers. GetSource makes an effect channel on first request. A reload discards the whole set,
 * builds it anew and restarts the theme chosen last.
 */
#include "core/services/audio/AudioService.h"

#include "core/util/Debug.h"

#include <engine/audio/AudioMixer.h>
#include <engine/audio/AudioSource.h>
#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>

#include <array>
#include <utility>

namespace Vantu {
namespace {

StaticSlot<AudioService*> g_instance("AudioService", nullptr);

constexpr const char* AUDIO_CONTAINER = "Audio Container";
constexpr const char* AMBIENT_MUSIC = "AmbientMusic";
constexpr const char* THEME_MUSIC = "ThemeMusic";
constexpr const char* SFX = "SFX";

// The strings are ordinary channel names, so asking for the UI type and asking for "UISource" by
// name give the same source.
constexpr std::array SOURCE_TYPE_CHANNELS{
    std::pair{AudioSourceType::Battle, "BattleSource"},
    std::pair{AudioSourceType::Ambient, "AmbientSource"},
    std::pair{AudioSourceType::Other, "OtherSource"},
    std::pair{AudioSourceType::UI, "UISource"},
    std::pair{AudioSourceType::CaslteBuilding, "CastleBuilding"},
};

}  // namespace

IAudioService* AudioService::Instance() { return *g_instance; }

void AudioService::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "_master", _master);
    Visit(v, "_musicGroup", _musicGroup);
    Visit(v, "_sfxGroup", _sfxGroup);
}

void AudioService::Awake() {
    g_instance = this;
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return;
    _musicOutput = mixer->FindGroup(_musicGroup);
    _sfxOutput = mixer->FindGroup(_sfxGroup);
    if (_musicOutput == nullptr) Debug::LogError("AudioService: the mixer has no group " + _musicGroup);
    if (_sfxOutput == nullptr) Debug::LogError("AudioService: the mixer has no group " + _sfxGroup);
}

// The slot is cleared only while it still points here, so the late destruction of an older service
// does not erase a newer one.
void AudioService::OnDestroy() {
    // A destroyed service is never handed out again.
    if (*g_instance == this) g_instance = nullptr;
}

Routine AudioService::StartAsRoutine() {
    NextFrame firstFrameOver;
    co_await firstFrameOver;
    ReloadAudioObject();
    // Subscribing comes last so that the handlers it adds find the music layers already built.
    Subscribe();
}

AudioMixer* AudioService::Mixer() const { return _master.empty() ? nullptr : _master.Get(); }

void AudioService::ReloadAudioObject() {
    // Must be read before _audioObject is replaced below; afterwards a first build and a rebuild
    // look the same.
    const bool rebuild = _audioObject.Get() != nullptr;
    if (GameObject* old = _audioObject.Get()) {
        // Empties the channel list, so ids handed out before a reload no longer hold: numbering
        // starts again at 0 with the SFX channel.
        Clear();
        Object::Destroy(old);
    }
    GameObject* container = GameObject::Create(AUDIO_CONTAINER, transform());
    container->AddComponent<AudioListener>();
    _audioObject = container;

    // The music layers loop on the music group and follow the music switch, not the sound mute.
    auto musicLayer = [this](const char* name) {
        // Passing false keeps the layer out of _audioSources, so SetMute, Clear and the lookups by
        // name or id never reach it. NewSource has already applied the effects group and _mute,
        // which the lines below override.
        AudioSource* layer = NewSource(name, false);
        layer->SetLoop(true);
        layer->SetOutputAudioMixerGroup(_musicOutput);
        layer->SetMute(false);
        return layer;
    };
    AudioSource* ambient = musicLayer(AMBIENT_MUSIC);
    ambient->SetVolume(1.0f);
    _ambientMusicSource = ambient;
    _themeMusicSource = musicLayer(THEME_MUSIC);

    _sfxSource = NewSource(SFX, true);

    if (rebuild) {
        // The new music sources start silent: bring back the theme chosen
        // last, and let the ambience check treat the location as new.
        _currentLocationIndex = -1;
        StopRoutine(_ambientCoroutine);
        StopRoutine(_mainThemeCoroutine);
        if (_lastThemeData != nullptr) {
            _mainThemeCoroutine = StartRoutine(ChangeSourceMusic(_themeMusicSource, _lastThemeData, 0.0f));
        }
    }
    InitLevelMusic();
    UpdateMainMusicState();
}

// Needs the container, so it returns null before the first build. A listed channel's id is its
// index; entries are only appended until Clear, which keeps ids stable. With SFX at 0, the next
// new name gets 1.
AudioSource* AudioService::NewSource(const std::string& name, bool addToSources) {
    GameObject* container = _audioObject.Get();
    if (container == nullptr) return nullptr;
    GameObject* channel = GameObject::Create(name, container->transform());
    auto* source = channel->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetMute(_mute);
    source->SetOutputAudioMixerGroup(_sfxOutput);
    if (addToSources) _audioSources.emplace_back(source);
    return source;
}

AudioSource* AudioService::FindSource(const std::string& name) const {
    for (const Ref<AudioSource>& channel : _audioSources) {
        AudioSource* source = channel.Get();
        // A channel whose object is gone is skipped but keeps its entry, since removing it would
        // shift the ids after it.
        if (source != nullptr && source->gameObject()->name() == name) return source;
    }
    return nullptr;
}

AudioSource* AudioService::SourceAt(int id) const {
    if (id < 0 || id >= static_cast<int>(_audioSources.size())) return nullptr;
    return _audioSources[static_cast<std::size_t>(id)].Get();
}

AudioSource* AudioService::GetSource(const std::string& name) {
    if (AudioSource* existing = FindSource(name)) return existing;
    return NewSource(name, true);
}

AudioSource* AudioService::GetSource(AudioSourceType sourceType) {
    for (const auto& [type, channel] : SOURCE_TYPE_CHANNELS) {
        if (type == sourceType) return GetSource(std::string(channel));
    }
    // A type missing from the table shares the SFX channel, which is null before the first build.
    return _sfxSource.Get();
}

int AudioService::GetSourceId(AudioSource* source) {
    if (source == nullptr) return -1;
    for (std::size_t i = 0; i < _audioSources.size(); ++i) {
        if (_audioSources[i].Get() == source) return static_cast<int>(i);
    }
    return -1;
}

void AudioService::SetMute(bool mute) {
    // Remembered as well as applied, because channels created later, including those of a reload,
    // take their mute from it.
    _mute = mute;
    for (const Ref<AudioSource>& channel : _audioSources) {
        if (AudioSource* source = channel.Get()) source->SetMute(mute);
    }
}

void AudioService::Clear() {
    for (const Ref<AudioSource>& channel : _audioSources) {
        if (AudioSource* source = channel.Get()) Object::Destroy(source->gameObject());
    }
    _audioSources.clear();
}

void AudioService::PauseSource(const std::string& name) {
    // Looks up with FindSource rather than GetSource, so pausing or stopping an unknown name
    // creates no channel.
    if (AudioSource* source = FindSource(name)) source->Pause();
}

void AudioService::StopSource(const std::string& name) {
    if (AudioSource* source = FindSource(name)) source->Stop();
}

void AudioService::StopSource(int id) {
    // An id of -1, as GetSourceId gives for an unlisted source, or one past the end resolves to
    // null and does nothing.
    if (AudioSource* source = SourceAt(id)) source->Stop();
}

void AudioService::SetFloatParam(const std::string& name, float val) {
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return;
    if (!mixer->SetFloat(name, val)) Debug::LogWarning("AudioService: the mixer exposes no parameter " + name);
}

void AudioService::SetActiveSnapshot(const std::string& name, float time) {
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return;
    // An unknown snapshot name is ignored without a log, unlike an unknown parameter in
    // SetFloatParam.
    if (AudioMixerSnapshot* snapshot = mixer->FindSnapshot(name)) snapshot->TransitionTo(time);
}

}  // namespace Vantu
