// The two music layers: theme changes and location ambiences, both as a
// fade-out, a new loop and a fade-in; the music volume glide; mixer snapshots.

#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/AudioService.h"

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/IRemoteService.h"
#include "core/storage/GameStorage.h"

#include <engine/audio/AudioSource.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>

#include <algorithm>

namespace Vantu {
namespace {

/// Seconds over which ChangeMainMusicVolume glides.
constexpr float MUSIC_VOLUME_GLIDE_TIME = 0.5f;

// Returns a pointer into the config itself, never null, so ChangeTheme can tell themes apart by
// address. An unknown type gets the menu theme.
const AudioServiceData* ThemeRecord(const AudioConfig& config, ThemeType type) {
    switch (type) {
        case ThemeType::TutorialBattle: return &config.TutorialTheme;
        case ThemeType::Battle: return &config.BattleTheme;
        case ThemeType::Menu:
        default: return &config.MenuTheme;
    }
}

// The first entry for the location wins, and a location without one gets the first entry of the
// list. Null means the list is empty.
const AudioServiceData* AmbientRecord(const AudioConfig& config, LocationType location) {
    if (config.AmbientSounds.empty()) return nullptr;
    for (const AudioConfig::AmbientSoundData& entry : config.AmbientSounds) {
        if (entry.LocationType == location) return &entry.SoundData;
    }
    return &config.AmbientSounds.front().SoundData;
}

/// The share of a whole fade one frame moves: half the cross-fade time each
/// way. A time of 0 or less fades in one frame rather than dividing by it.
float FadeStep(float changeThemesTime) {
    const float half = changeThemesTime * 0.5f;
    // With a change time of 2 s, half is 1 s, so a frame of 0.02 s moves the level by 0.02.
    // Unscaled time keeps fades running while the game's time scale is zero.
    return half > 0.0f ? Time::unscaledDeltaTime() / half : 1.0f;
}

}  // namespace

void AudioService::ChangeTheme(ThemeType type, float delay) {
    const AudioConfig* config = Configs::Get<AudioConfig>();
    if (config == nullptr) return;
    const AudioServiceData* record = ThemeRecord(*config, type);
    if (record == _lastThemeData) return;
    // Stopping the running change also drops one still in its delay, so a menu theme waiting to
    // start cannot later replace a newer choice. The record is noted as soon as the change starts,
    // so a repeated request during the delay or fade does not restart it.
    StopRoutine(_mainThemeCoroutine);
    _mainThemeCoroutine = StartRoutine(ChangeSourceMusic(_themeMusicSource, record, delay));
    _lastThemeData = record;
}

// Runs in three steps: the optional real-time delay, the fade-out, then the new loop and its
// fade-in. The source is held weakly and fetched again after each wait, because it may be
// destroyed between frames; the routine then just ends.
Routine AudioService::ChangeSourceMusic(Ref<AudioSource> source, const AudioServiceData* record, float delay) {
    if (delay > 0.0f) {
        WaitForSecondsRealtime wait(delay);
        co_await wait;
    }
    const AudioConfig* config = Configs::Get<AudioConfig>();
    // Without a config the time is 0, which makes each fade a single step.
    const float changeTime = config != nullptr ? config->ChangeThemesTime : 0.0f;

    float level = 1.0f;
    while (level > 0.0f) {
        level -= FadeStep(changeTime);
        AudioSource* live = source.Get();
        if (live == nullptr) co_return;
        live->SetVolume(level);
        NextFrame frame;
        co_await frame;
    }

    AudioSource* live = source.Get();
    if (live == nullptr) co_return;
    PlayOn(live, *record, true);
    // Starting a clip sets the source to the record's volume, so it is silenced here, before the
    // next wait, and the fade-in rises from zero.
    live->SetVolume(0.0f);
    level = 0.0f;
    while (level < 1.0f) {
        level = std::min(level + FadeStep(changeTime), 1.0f);
        live = source.Get();
        if (live == nullptr) co_return;
        live->SetVolume(level);
        NextFrame frame;
        co_await frame;
    }
}

void AudioService::InitLevelMusic() {
    // A check still waiting from an earlier call is dropped, so two cannot run side by side.
    StopRoutine(_ambientCheck);
    _ambientCheck = StartRoutine(AmbientMusicCheck());
}

Routine AudioService::AmbientMusicCheck() {
    // Without a remote service there is no configuration to wait for.
    WaitUntil remoteReady([] {
        const IRemoteService* remote = Services::Remote();
        return remote == nullptr || remote->Inited();
    });
    co_await remoteReady;
    NextFrame frame;
    co_await frame;

    ILocationsService* locations = Services::Locations();
    if (locations == nullptr) co_return;
    const int index = locations->GetCurrentLocationIndex();
    // An unchanged location keeps its ambience playing instead of fading it out and in again.
    if (index == _currentLocationIndex) co_return;
    _currentLocationIndex = index;

    const AudioConfig* config = Configs::Get<AudioConfig>();
    if (config == nullptr) co_return;
    const AudioServiceData* record = AmbientRecord(*config, locations->GetCurrentLocationSettings().LocationType);
    if (record == nullptr) co_return;
    // A second change before the first one finished would fight it over the volume.
    StopRoutine(_ambientCoroutine);
    _ambientCoroutine = StartRoutine(ChangeSourceMusic(_ambientMusicSource, record, 0.0f));
}

// Sets the mute flag and leaves the volume alone, so a fade or glide in progress carries on while
// muted.
void AudioService::UpdateMainMusicState() {
    const bool mute = !GameStorage::Data().MusicEnabled;
    if (AudioSource* theme = _themeMusicSource.Get()) theme->SetMute(mute);
    if (AudioSource* ambient = _ambientMusicSource.Get()) ambient->SetMute(mute);
}

void AudioService::ChangeMainMusicVolume(float value01) {
    // Two glides would write different volumes each frame. The new one starts from whatever level
    // the stopped one had reached.
    StopRoutine(_volumeGlide);
    _volumeGlide = StartRoutine(GlideMusicVolume(Mathf::Clamp01(value01)));
}

Routine AudioService::GlideMusicVolume(float target) {
    const Ref<AudioSource> sources[] = {_themeMusicSource, _ambientMusicSource};
    float starts[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        if (AudioSource* source = sources[i].Get()) starts[i] = source->volume();
    }
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        // From a volume of 0.2 towards 1.0, after 0.1 s the fraction is 0.2 and the volume 0.2 +
        // 0.8 * 0.2 = 0.36. Each source keeps its own start, so both arrive together.
        fraction = std::min(fraction + Time::unscaledDeltaTime() / MUSIC_VOLUME_GLIDE_TIME, 1.0f);
        for (int i = 0; i < 2; ++i) {
            AudioSource* source = sources[i].Get();
            if (source == nullptr) continue;
            // The last step sets the target itself, free of rounding.
            source->SetVolume(fraction >= 1.0f ? target : Mathf::LerpUnclamped(starts[i], target, fraction));
        }
        if (fraction >= 1.0f) break;
        NextFrame frame;
        co_await frame;
    }
}

void AudioService::ChangeSnapshot(SnapshotType type) {
    // A repeated request returns before reaching the mixer, so screens and popups may ask for the
    // same snapshot freely without restarting its transition.
    if (type == _lastThemeSnapShot) return;
    _lastThemeSnapShot = type;
    const AudioConfig* config = Configs::Get<AudioConfig>();
    SetActiveSnapshot(SnapshotName(type), config != nullptr ? config->ChangeSnapshotsTime : 0.0f);
}

}  // namespace Vantu
