/*
 * Loads the real audio config and mixer from the data folder and checks that what the service asks
 * for by name is there. The fixture registers the types and mounts the folder, then each test
 * loads one asset while capturing the log. Load errors are reported before the null check, so a
 * broken asset fails with its own messages and not just with a missing pointer.
 */
#include "core/services/audio/AudioConfig.h"
#include "core/services/audio/AudioServiceParams.h"
#include "core/services/audio/AudioServiceTypes.h"
#include "core/services/audio/SnapshotType.h"

#include "tests/support/WorldTest.h"

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioMixer.h>
#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

// What the audio service relies on in the shipped data: every record's
// clips resolve, and the mixer has the groups, snapshots and parameters the
// service names.
namespace Vantu {
namespace {

class ShippedAudioDataTest : public WorldTest {
protected:
    // The types are registered before anything is loaded, since loading has to turn the data into
    // those classes. The path is built from the source directory macro, so the tests do not depend
    // on the working directory.
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineTypes();
        RegisterAudioServiceTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    }
};

TEST_F(ShippedAudioDataTest, EveryConfiguredSoundHasClipsThatLoad) {
    // The capture must exist before the load, or the load's errors would go unseen.
    LogCapture log;
    const AudioConfig* config = Resources::Load<AudioConfig>("AudioConfig");
    for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
    ASSERT_NE(config, nullptr);

    // The list is kept by hand: a sound record added to the config is checked only once it is
    // entered here. The name beside each pointer is what a failure prints.
    const std::pair<const char*, const AudioServiceData*> records[] = {
        {"ButtonSounds", &config->ButtonSounds},
        {"MoneyInSounds", &config->MoneyInSounds},
        {"MoneyInSingleSounds", &config->MoneyInSingleSounds},
        {"MoneyOutSounds", &config->MoneyOutSounds},
        {"MoneyOutSingleSounds", &config->MoneyOutSingleSounds},
        {"MoneyLoopSounds", &config->MoneyLoopSounds},
        {"TicketsInSingleSounds", &config->TicketsInSingleSounds},
        {"TicketsOutSounds", &config->TicketsOutSounds},
        {"BuySounds", &config->BuySounds},
        {"CastleBuildSound", &config->CastleBuildSound},
        {"CastleStartUpgradingSounds", &config->CastleStartUpgradingSounds},
        {"TutorialTheme", &config->TutorialTheme},
        {"BattleTheme", &config->BattleTheme},
        {"MenuTheme", &config->MenuTheme},
    };
    for (const auto& [name, record] : records) {
        EXPECT_FALSE(record->clips.empty()) << name;
        for (const AudioClip* clip : record->clips) {
            // This one is an assert because the next line reads the clip's length. A length of
            // zero counts as a failure too.
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length(), 0.0f) << name;
        }
    }
    // Without this check an empty list would skip the loop and pass.
    ASSERT_FALSE(config->AmbientSounds.empty());
    for (const AudioConfig::AmbientSoundData& ambient : config->AmbientSounds) {
        EXPECT_FALSE(ambient.SoundData.clips.empty()) << static_cast<int>(ambient.LocationType);
        for (const AudioClip* clip : ambient.SoundData.clips) EXPECT_NE(clip, nullptr);
    }
    // The theme change needs a time above zero, while a snapshot change of zero is accepted.
    EXPECT_GT(config->ChangeThemesTime, 0.0f);
    EXPECT_GE(config->ChangeSnapshotsTime, 0.0f);
}

TEST_F(ShippedAudioDataTest, TheMixerHasTheGroupsSnapshotsAndParametersTheServiceNames) {
    LogCapture log;
    AudioMixer* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
    ASSERT_NE(mixer, nullptr);

    EXPECT_NE(mixer->FindGroup("Music"), nullptr);
    EXPECT_NE(mixer->FindGroup("SFX"), nullptr);
    // The name comes from the same SnapshotName function that other code can call, so the test
    // follows a renamed snapshot text and fails if the mixer does not have it.
    for (SnapshotType type :
         {SnapshotType::Menu, SnapshotType::MenuFreqCut, SnapshotType::Battle, SnapshotType::BattleFreqCut}) {
        EXPECT_NE(mixer->FindSnapshot(SnapshotName(type)), nullptr) << SnapshotName(type);
    }
    for (const char* parameter :
         {AudioServiceParams::MasterVolume, AudioServiceParams::MusicVolume, AudioServiceParams::SFXVolume}) {
        // GetFloat needs a place to write to; just its result counts here, as it tells whether the
        // mixer knows the parameter.
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
    }
}

}  // namespace
}  // namespace Vantu
