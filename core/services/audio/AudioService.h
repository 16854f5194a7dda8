#pragma once
#include "core/services/audio/IAudioService.h"
#include "core/services/audio/SnapshotType.h"
#include "core/services/audio/ThemeType.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/resources/AssetRef.h>

#include <string>
#include <vector>

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class GameObject;

namespace Vantu {

namespace UI {
class PopupUI;
class ScreenUI;
}  // namespace UI

/// The services scene's sound component. It keeps two music layers under
/// its "Audio Container" (a theme that follows the screens, an ambience that
/// follows the battle location, both cross-faded), the named effect channels
/// callers ask for, and the mixer's snapshots, which it moves with the
/// screens and popups. The scene sets the mixer asset and the names of its
/// music and effects groups; they are resolved in Awake.
///
/// A pick of a clip happens when a sound is asked for, and the record's own
/// delay only postpones the start. The delayed one-shots (`PlayFX(data,
/// delay)`, `PlaySourceOnce(name, data, delay)`) ask when their delay ends,
/// so they hold on to the caller's record meanwhile, as a theme change does.
class AudioService : public Behaviour, public IAudioService {
public:
    using SourceType = AudioSourceType;

    /// The service once created; null before.
    static IAudioService* Instance();

    void InitLevelMusic() override;
    void PlaySource(int id, const AudioServiceData& data, bool loop) override;
    void PlaySource(const std::string& name, const AudioServiceData& data, bool loop) override;
    void PlaySourceOnce(int id, const AudioServiceData& data) override;
    void PlaySourceOnce(const std::string& name, const AudioServiceData& data) override;
    void PlaySourceOnce(const std::string& name, const AudioServiceData& data, float delay) override;
    void PauseSource(const std::string& name) override;
    void StopSource(const std::string& name) override;
    void StopSource(int id) override;
    void PlayFX(const AudioServiceData& data) override;
    void PlayFX(const AudioServiceData& data, float delay) override;
    void SetFloatParam(const std::string& name, float val) override;
    void SetActiveSnapshot(const std::string& name, float time) override;
    bool Mute() const override { return _mute; }
    void SetMute(bool mute) override;
    void Clear() override;
    int GetSourceId(AudioSource* source) override;
    void ReloadAudioObject() override;
    void UpdateMainMusicState() override;
    void ChangeMainMusicVolume(float value01) override;
    AudioSource* GetSource(AudioSourceType sourceType) override;
    AudioSource* GetSource(const std::string& name) override;

    /// Cross-fades the theme layer to that theme's record after `delay` real
    /// seconds; nothing when it is the theme already chosen.
    void ChangeTheme(ThemeType type, float delay);
    /// Moves the mixer to the snapshot over the config's transition time;
    /// nothing when it is the snapshot chosen last.
    void ChangeSnapshot(SnapshotType type);

    /// The music layers and the effects channel (null before the first build).
    AudioSource* ThemeMusicSource() const { return _themeMusicSource.Get(); }
    AudioSource* AmbientMusicSource() const { return _ambientMusicSource.Get(); }
    AudioSource* SfxSource() const { return _sfxSource.Get(); }
    /// The resolved mixer, or null when the scene names none that loads.
    AudioMixer* Mixer() const;

    const char* TypeName() const override { return "AudioService"; }
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// One frame after the first frame: builds the audio objects, then subscribes.
    Routine StartAsRoutine() override;

private:
    // Channels (AudioService.cpp) and plays and one-shots (AudioServicePlayback.cpp).
    AudioSource* NewSource(const std::string& name, bool addToSources);
    AudioSource* FindSource(const std::string& name) const;
    AudioSource* SourceAt(int id) const;
    /// Plays `data` on `source` (null: nothing): the pick now, the start after its delay.
    void PlayOn(AudioSource* source, const AudioServiceData& data, bool loop);
    /// A one-shot of `data` on `source` after `realDelay` real seconds (the
    /// pick then) and then its own scaled delay.
    void PlayOnceOn(AudioSource* source, const AudioServiceData& data, float realDelay);
    void StartClip(AudioSource* source, AudioClip* clip, float volume);
    Routine StartClipAfter(Ref<AudioSource> source, Ref<AudioClip> clip, float volume, float delay);
    static void StartOneShot(AudioSource* source, AudioClip* clip, float volume);
    /// The one-shot of a picked clip (null: nothing) after the record's scaled delay.
    void PlayPickedOnce(AudioSource* source, const AudioServiceData& data, AudioClip* clip);
    /// `clips` holds the record's clips weakly across the wait.
    Routine OneShotAfterRealDelay(Ref<AudioSource> source, const AudioServiceData* data,
                                  std::vector<Ref<AudioClip>> clips, float realDelay);
    Routine OneShotAfter(Ref<AudioSource> source, Ref<AudioClip> clip, float volume, float delay);

    // Music, themes, fades and snapshots (AudioServiceMusic.cpp).
    Routine ChangeSourceMusic(Ref<AudioSource> source, const AudioServiceData* record, float delay);
    Routine AmbientMusicCheck();
    Routine GlideMusicVolume(float target);

    // Screen and scene reactions (AudioServiceReactions.cpp).
    void Subscribe();
    void OnMatchMakingReturnedToMenu();
    void OnPopupShowed(UI::PopupUI* popup);
    void OnPopupHided(UI::PopupUI* popup);
    void OnScreenChanged(UI::ScreenUI* previous, UI::ScreenUI* next);
    void OnSceneLoaded();

    // Set in the scene.
    AssetRef<AudioMixer> _master{"Audio/MainMixer"};
    std::string _musicGroup = "Music";
    std::string _sfxGroup = "SFX";

    // Groups of the mixer asset, which the resource cache keeps for the run.
    AudioMixerGroup* _musicOutput = nullptr;
    AudioMixerGroup* _sfxOutput = nullptr;

    std::vector<Ref<AudioSource>> _audioSources;
    Ref<GameObject> _audioObject;
    RoutineHandle _mainThemeCoroutine;
    RoutineHandle _ambientCoroutine;
    RoutineHandle _ambientCheck;
    RoutineHandle _volumeGlide;
    bool _mute = false;
    bool _subscribed = false;
    int _currentLocationIndex = -1;
    Ref<AudioSource> _ambientMusicSource;
    Ref<AudioSource> _themeMusicSource;
    Ref<AudioSource> _sfxSource;
    /// The config's record of the theme chosen last (identity, not content).
    const AudioServiceData* _lastThemeData = nullptr;
    SnapshotType _lastThemeSnapShot = SnapshotType::Menu;
};

}  // namespace Vantu
