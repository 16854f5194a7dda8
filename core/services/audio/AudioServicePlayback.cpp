// Playing records on channels: looping or replacing plays and overlapping
// one-shots, each after the record's delay in scaled time; the delayed
// one-shots first wait their real-time delay and only then pick a clip.

#include "core/services/audio/AudioService.h"
#include "core/services/audio/AudioServiceData.h"
#include "core/util/DebugUI.h"

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioSource.h>
#include <engine/loop/Waits.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Vantu {
namespace {

/// The one-shot's scale that makes it sound at the record's volume whatever
/// the channel's own volume. A silent channel (volume 0) would make that an
/// infinite scale; the record's volume stands in, and the channel stays silent.
float OneShotScale(float recordVolume, float channelVolume) {
    return channelVolume > 0.0f ? recordVolume / channelVolume : recordVolume;
}

}  // namespace

void AudioService::PlaySource(int id, const AudioServiceData& data, bool loop) {
    if (id < 0 || id >= static_cast<int>(_audioSources.size())) return;
    PlayOn(SourceAt(id), data, loop);
}

void AudioService::PlaySource(const std::string& name, const AudioServiceData& data, bool loop) {
    PlayOn(GetSource(name), data, loop);
}

void AudioService::PlaySourceOnce(int id, const AudioServiceData& data) {
    if (id < 0 || id >= static_cast<int>(_audioSources.size())) return;
    PlayOnceOn(SourceAt(id), data, 0.0f);
}

void AudioService::PlaySourceOnce(const std::string& name, const AudioServiceData& data) {
    PlayOnceOn(GetSource(name), data, 0.0f);
}

void AudioService::PlaySourceOnce(const std::string& name, const AudioServiceData& data, float delay) {
    PlayOnceOn(GetSource(name), data, delay);
}

void AudioService::PlayFX(const AudioServiceData& data) { PlayOnceOn(_sfxSource.Get(), data, 0.0f); }

void AudioService::PlayFX(const AudioServiceData& data, float delay) { PlayOnceOn(_sfxSource.Get(), data, delay); }

void AudioService::PlayOn(AudioSource* source, const AudioServiceData& data, bool loop) {
    if (!data.enabled) return;
    if (source != nullptr) source->SetLoop(loop);
    AudioClip* clip = data.GetClip();
    if (source == nullptr || clip == nullptr) return;
    if (data.PlayDelay > 0.0f) {
        StartRoutine(StartClipAfter(source, clip, data.volume, data.PlayDelay));
    } else {
        StartClip(source, clip, data.volume);
    }
}

void AudioService::StartClip(AudioSource* source, AudioClip* clip, float volume) {
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    if (source == _themeMusicSource.Get()) DebugUI::SetThemeName(clip->name());
}

// The clip is held weakly across the wait: an unload of unused assets may
// free it meanwhile, and then there is nothing left to play.
Routine AudioService::StartClipAfter(Ref<AudioSource> source, Ref<AudioClip> clip, float volume, float delay) {
    WaitForSeconds wait(delay);
    co_await wait;
    AudioSource* live = source.Get();
    AudioClip* liveClip = clip.Get();
    if (live != nullptr && liveClip != nullptr) StartClip(live, liveClip, volume);
}

void AudioService::PlayOnceOn(AudioSource* source, const AudioServiceData& data, float realDelay) {
    if (realDelay > 0.0f) {
        // The pick waits with the play: a pick now would spend the record's
        // repeat interval on a sound that has not started, and silence an
        // immediate play of the same record in between.
        std::vector<Ref<AudioClip>> clips(data.clips.begin(), data.clips.end());
        StartRoutine(OneShotAfterRealDelay(source, &data, std::move(clips), realDelay));
        return;
    }
    if (!data.enabled) return;
    PlayPickedOnce(source, data, data.GetClip());
}

void AudioService::PlayPickedOnce(AudioSource* source, const AudioServiceData& data, AudioClip* clip) {
    if (source == nullptr || clip == nullptr) return;
    if (data.PlayDelay > 0.0f) {
        StartRoutine(OneShotAfter(source, clip, data.volume, data.PlayDelay));
    } else {
        StartOneShot(source, clip, data.volume);
    }
}

void AudioService::StartOneShot(AudioSource* source, AudioClip* clip, float volume) {
    source->PlayOneShot(clip, OneShotScale(volume, source->volume()));
}

Routine AudioService::OneShotAfterRealDelay(Ref<AudioSource> source, const AudioServiceData* data,
                                            std::vector<Ref<AudioClip>> clips, float realDelay) {
    WaitForSecondsRealtime real(realDelay);
    co_await real;
    if (!data->enabled) co_return;
    AudioClip* clip = data->GetClip();
    // An unload of unused assets may have freed the record's clips meanwhile:
    // only a clip still alive is touched.
    const bool alive = std::any_of(clips.begin(), clips.end(),
                                   [clip](const Ref<AudioClip>& held) { return clip != nullptr && held.Get() == clip; });
    if (alive) PlayPickedOnce(source.Get(), *data, clip);
}

Routine AudioService::OneShotAfter(Ref<AudioSource> source, Ref<AudioClip> clip, float volume, float delay) {
    WaitForSeconds scaled(delay);
    co_await scaled;
    AudioSource* live = source.Get();
    AudioClip* liveClip = clip.Get();
    if (live != nullptr && liveClip != nullptr) StartOneShot(live, liveClip, volume);
}

}  // namespace Vantu
