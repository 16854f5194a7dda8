#pragma once
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/AudioService.h"
#include "core/services/audio/AudioServiceTypes.h"
#include "core/storage/StorageTypes.h"
#include "tests/support/ScenarioTest.h"
#include "tests/support/TempDataRoot.h"

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioMixer.h>
#include <engine/audio/AudioSource.h>
#include <engine/audio/EngineAudioTypes.h>
#include <engine/audio/IAudioDevice.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu::Testing {

/// A services object with the audio service over a small mixer (groups
/// Master, Music, SFX; the four snapshots; the three exposed volumes), a
/// config of one-clip themes and two ambiences (Forest, then Snow), and the
/// event hubs collected. After SetUp the service has built its audio
/// objects and subscribed.
class AudioServiceFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterEngineAudioTypes();
        RegisterAudioServiceTypes();
        RegisterStorageTypes();  // the music switch lives in the game save
        EventsService::CollectEvents();

        _data = std::make_unique<TestSupport::TempDataRoot>("vantu-audio");
        _data->WriteResource("Audio/MainMixer", MIXER_JSON);

        _versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _config = ScriptableObject::CreateInstance<AudioConfig>();
        AudioConfig& config = *_config;
        config.MenuTheme = Record({Clip("Menu", 30.0f)});
        config.BattleTheme = Record({Clip("Battle", 30.0f)});
        config.TutorialTheme = Record({Clip("Tutorial", 30.0f)});
        config.ChangeThemesTime = 1.0f;
        config.ChangeSnapshotsTime = 0.25f;
        config.AmbientSounds = {{LocationType::Forest, Record({Clip("Forest", 20.0f)})},
                                {LocationType::Snow, Record({Clip("Snow", 20.0f)})}};
        Configs::Set<AudioConfig>(_config.get());

        services = GameObject::Create("Services");
        service = services->AddComponent<AudioService>();
        World::StepFrames(5);  // the build waits out the first frame, then its ambience check runs
        AudioDevice::Null().Clear();
    }

    void TearDown() override {
        ScenarioTest::TearDown();
        _data.reset();
    }

    /// A clip that lives as long as the test.
    AudioClip* Clip(const std::string& name, float length = 1.0f) {
        _clips.push_back(AudioClip::Create(name, length));
        return _clips.back().get();
    }

    static AudioServiceData Record(std::vector<AudioClip*> clips, float volume = 1.0f) {
        AudioServiceData data;
        data.clips = std::move(clips);
        data.volume = volume;
        return data;
    }

    /// The clip names the device started, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const NullAudioDevice::Played& played : AudioDevice::Null().played()) names.push_back(played.clip);
        return names;
    }

    std::string SnapshotNow() const {
        const AudioMixerSnapshot* snapshot = service->Mixer()->targetSnapshot();
        return snapshot != nullptr ? snapshot->name() : "";
    }

    static constexpr const char* MIXER_JSON = R"({
        "$class": "AudioMixer",
        "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "SFX", "parent": "Master"}],
        "snapshots": [
            {"name": "Menu", "cutoffs": {"Master": 22000}},
            {"name": "MenuFreqCut", "cutoffs": {"Master": 1000}},
            {"name": "Battle", "volumes": {"Music": -6}, "cutoffs": {"Master": 22000}},
            {"name": "BattleFreqCut", "volumes": {"Music": -6}, "cutoffs": {"Master": 800}}
        ],
        "exposed": [{"name": "MasterVolume", "group": "Master"}, {"name": "MusicVolume", "group": "Music"},
                    {"name": "SFXVolume", "group": "SFX"}]
    })";

    GameObject* services = nullptr;
    AudioService* service = nullptr;

private:
    std::unique_ptr<TestSupport::TempDataRoot> _data;
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::unique_ptr<AudioConfig> _config;
    std::vector<std::unique_ptr<AudioClip>> _clips;
};

}  // namespace Vantu::Testing
