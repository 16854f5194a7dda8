#include <engine/audio/AudioSystem.h>

#include <engine/audio/AudioMixer.h>
#include <engine/audio/AudioSource.h>
#include <engine/audio/IAudioDevice.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Last in the Camera phase: after every hook and routine that may start a sound.
constexpr int AUDIO_ORDER = 1000;

struct SystemState {
    int systemId = -1;
    /// Live sources by instance id: the map's order is the advancing order.
    std::map<InstanceId, AudioSource*> sources;
    /// The ids being advanced this frame, kept so that frames do not allocate.
    std::vector<InstanceId> advancing;
    bool listenerPaused = false;
};

SystemState& State() {
    static StaticSlot<SystemState> state("AudioSystem", [](SystemState& old) {
        if (old.systemId >= 0) World::RemoveSystem(old.systemId);
    });
    return *state;
}

// Mixers are assets that may outlive a world reset (a test's own), so they
// leave this list only when destroyed; the list itself is never destroyed,
// whatever order the statics go in at exit.
std::map<InstanceId, AudioMixer*>& Mixers() {
    static auto* mixers = new std::map<InstanceId, AudioMixer*>();
    return *mixers;
}

int g_nextVoice = 0;  // never reset: voice ids are unique in the run, like instance ids

}  // namespace

void AudioSystem::Ensure() {
    SystemState& s = State();
    if (s.systemId >= 0) return;
    s.systemId = World::AddSystem(FramePhase::Camera, AUDIO_ORDER, [] { Advance(Time::unscaledDeltaTime()); }, "Audio");
}

int AudioSystem::NextVoiceId() { return ++g_nextVoice; }

int AudioSystem::liveSourceCount() { return static_cast<int>(State().sources.size()); }

void AudioSystem::Track(AudioSource* source) {
    if (source == nullptr) return;
    State().sources[source->GetInstanceID()] = source;
    Ensure();
}

void AudioSystem::Untrack(AudioSource* source) {
    if (source != nullptr) State().sources.erase(source->GetInstanceID());
}

void AudioSystem::AddMixer(AudioMixer* mixer) { Mixers()[mixer->GetInstanceID()] = mixer; }

void AudioSystem::RemoveMixer(AudioMixer* mixer) { Mixers().erase(mixer->GetInstanceID()); }

void AudioSystem::Advance(float unscaledDeltaTime) {
    SystemState& s = State();
    const bool paused = AudioListener::pause();
    const float delta = paused ? 0.0f : std::max(0.0f, unscaledDeltaTime);
    if (!paused) {
        for (auto& [id, mixer] : Mixers()) mixer->Advance(delta);
    }
    if (paused != s.listenerPaused) {
        // The listener's pause holds every voice; lifting it resumes those whose source is not paused itself.
        s.listenerPaused = paused;
        for (auto& [id, source] : s.sources) source->HoldVoices(paused || source->_paused);
    }
    // A copy of the ids: ending the last voice of a source untracks it.
    std::vector<InstanceId>& ids = s.advancing;
    ids.clear();
    for (const auto& [id, source] : s.sources) ids.push_back(id);
    for (InstanceId id : ids) {
        auto it = s.sources.find(id);
        if (it == s.sources.end()) continue;
        AdvanceSource(*it->second, delta, paused);
    }
}

void AudioSystem::AdvanceSource(AudioSource& source, float delta, bool listenerPaused) {
    IAudioDevice& device = AudioDevice::Instance();
    const bool moving = !listenerPaused && !source._paused;
    auto pushGain = [&](AudioSource::Voice& voice) {
        float gain = source.GainFor(voice.scale);
        if (gain != voice.gain) {
            voice.gain = gain;
            device.SetVoiceGain(voice.id, gain);
        }
    };

    if (source._main.id != 0) {
        AudioSource::Voice& main = source._main;
        if (moving) main.time += delta;
        if (moving && main.time >= main.length) {
            if (source._loop && main.length > 0.0f) {
                main.time = std::fmod(main.time, main.length);
            } else {
                source.StopMain();
            }
        }
        if (source._main.id != 0) pushGain(source._main);
    }

    auto& shots = source._oneShots;
    for (std::size_t i = 0; i < shots.size();) {
        AudioSource::Voice& shot = shots[i];
        if (moving) shot.time += delta;
        if (moving && shot.time >= shot.length) {
            device.StopVoice(shot.id);
            shots.erase(shots.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        pushGain(shot);
        ++i;
    }
    if (!source.HasVoices()) Untrack(&source);
}
