/*
 * Checks how an AudioMixer turns group volumes, snapshots and exposed parameters into the gain and
 * cutoff a source is played with. The fixture builds Master with Music and Sfx below it and two
 * snapshots, Menu and Battle, which the tests switch or blend between. Volumes are set in decibels
 * and add up along the parents, while gains are read as linear factors, so -20 dB below -6 dB
 * becomes the factor for -26 dB. Some tests also play a source to see that the device's voice
 * follows the mix.
 */
#include <engine/audio/AudioMixer.h>

#include <engine/audio/AudioSource.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace AudioTest;

namespace {

class AudioMixers : public AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        mixer = ScriptableObject::CreateInstance<AudioMixer>();
        // Order matters: a parent must exist before its children, and a group before the snapshots
        // and exposed names that mention it. Otherwise the mixer logs an error and leaves that
        // link out.
        mixer->AddGroup("Master");
        mixer->AddGroup("Music", "Master");
        mixer->AddGroup("Sfx", "Master");
        menu = mixer->AddSnapshot("Menu", {{"Music", 0.0f}});
        // The first list holds volumes in dB, the second cutoffs in Hz.
        battle = mixer->AddSnapshot("Battle", {{"Music", -20.0f}, {"Master", -6.0f}}, {{"Music", 2000.0f}});
        mixer->AddExposed("MusicVolume", "Music");
    }
    void TearDown() override {
        // The mixer goes before the base fixture is torn down. After this, menu and battle must
        // not be used.
        mixer.reset();
        AudioWorld::TearDown();
    }

    std::unique_ptr<AudioMixer> mixer;
    AudioMixerSnapshot* menu = nullptr;
    AudioMixerSnapshot* battle = nullptr;
};

// The plain formula, without the cut to silence: Db(-80) is 0.0001, where DecibelsToLinear gives
// 0. Use it only for expected values above -80 dB.
float Db(float db) { return std::pow(10.0f, db / 20.0f); }

}  // namespace

TEST(AudioMixerDecibels, ConvertToLinearWithSilenceAtMinus80) {
    struct Case {
        float db;
        // The -79.9 row shows that the cut is a step: just above -80 the factor is still about
        // 0.0001, ten times the tolerance, so it cannot pass for zero.
        float linear;
    } cases[] = {{0.0f, 1.0f}, {-20.0f, 0.1f}, {-6.0f, 0.501187f}, {6.0f, 1.995262f}, {-79.9f, 1.0116e-4f},
                 {-80.0f, 0.0f}, {-200.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(DecibelsToLinear(c.db), c.linear, 1e-5f) << c.db;
}

TEST_F(AudioMixers, AGroupsGainIsItsVolumeTimesItsParents) {
    AudioMixerGroup* music = mixer->FindGroup("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->parent(), mixer->FindGroup("Master"));
    EXPECT_EQ(mixer->targetSnapshot(), menu);  // the first snapshot is the start state
    EXPECT_FLOAT_EQ(mixer->GroupGain(music), 1.0f);

    // A duration of 0 applies the snapshot at once, with no frame needed.
    battle->TransitionTo(0.0f);
    EXPECT_NEAR(mixer->GroupGain(music), Db(-26.0f), 1e-6f);
    // Battle says nothing about Sfx, so it stays at 0 dB and gets only Master's -6. Its cutoff
    // likewise keeps the default of 22000.
    EXPECT_NEAR(mixer->GroupGain(mixer->FindGroup("Sfx")), Db(-6.0f), 1e-6f);
    EXPECT_FLOAT_EQ(mixer->GroupCutoff(music), 2000.0f);
    EXPECT_FLOAT_EQ(mixer->GroupCutoff(mixer->FindGroup("Sfx")), 22000.0f);

    // A source routed to the group hears it.
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Clip("Theme", 10.0f));
    source->SetOutputAudioMixerGroup(music);
    source->Play();
    EXPECT_NEAR(device.voices.begin()->second.gain, Db(-26.0f), 1e-6f);
}

TEST_F(AudioMixers, ATransitionBlendsLinearlyInRealTimeFromWhereTheMixIs) {
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Clip("Theme", 10.0f), true);
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    source->Play();

    // Game time stands still for the whole test, so any progress must come from real time.
    Time::SetTimeScale(0.0f);
    battle->TransitionTo(1.0f);
    EXPECT_EQ(mixer->targetSnapshot(), battle);
    // 30 frames complete half of a one second blend, so a frame here is 1/60 s.
    World::StepFrames(30);
    EXPECT_NEAR(mixer->transitionProgress(), 0.5f, 1e-4f);
    // Halfway in dB: Music -10, Master -3.
    EXPECT_NEAR(mixer->GroupGain(mixer->FindGroup("Music")), Db(-13.0f), 1e-4f);
    EXPECT_NEAR(device.voices.begin()->second.gain, Db(-13.0f), 1e-4f);
    // The cutoff blends linearly in Hz: halfway from 22000 to 2000 is 12000.
    EXPECT_NEAR(mixer->GroupCutoff(mixer->FindGroup("Music")), 12000.0f, 1.0f);

    // Turning back halfway starts from the half-blended values, not from Battle's.
    menu->TransitionTo(1.0f);
    World::StepFrames(30);
    // Starting from Music -10 and Master -3, halfway to 0 leaves -5 and -1.5, together -6.5 dB. A
    // start from Battle's full values would give -13.
    EXPECT_NEAR(mixer->GroupGain(mixer->FindGroup("Music")), Db(-6.5f), 1e-4f);
    // This makes 70 frames where 60 are enough, so progress must stop at exactly 1.
    World::StepFrames(40);
    EXPECT_FLOAT_EQ(mixer->transitionProgress(), 1.0f);
    EXPECT_FLOAT_EQ(mixer->GroupGain(mixer->FindGroup("Music")), 1.0f);
}

TEST_F(AudioMixers, AnExposedParameterOverridesTheSnapshotsUntilCleared) {
    AudioMixerGroup* music = mixer->FindGroup("Music");
    // Starts at a value the mixer does not hold, so that reading 0 proves the call wrote it.
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    battle->TransitionTo(0.0f);
    EXPECT_EQ(mixer->GroupGain(music), 0.0f);  // muted whatever the snapshot says
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -80.0f);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    // Clearing reveals Battle, which was applied underneath while the override hid it: -20 and -6
    // give -26 dB.
    EXPECT_NEAR(mixer->GroupGain(music), Db(-26.0f), 1e-6f);

    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
}

TEST_F(AudioMixers, FindsGroupsAndSnapshotsByNameAndPath) {
    EXPECT_EQ(mixer->FindSnapshot("Battle"), battle);
    EXPECT_EQ(mixer->FindSnapshot("Nope"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);
    auto matching = mixer->FindMatchingGroups("Master/");
    // The search runs over full paths. With the slash only the two children match, in the order
    // they were added; without it Master itself matches too.
    ASSERT_EQ(matching.size(), 2u);
    EXPECT_EQ(matching[0]->name(), "Music");
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u);
}

TEST_F(AudioMixers, BadDeclarationsAreLoggedAndSkipped) {
    LogCapture log;
    EXPECT_EQ(mixer->AddGroup("Music"), nullptr);  // taken
    AudioMixerGroup* orphan = mixer->AddGroup("Voice", "Later");
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_NE(mixer->AddSnapshot("Quiet", {{"Ghost", -10.0f}}), nullptr);
    EXPECT_FALSE(mixer->AddExposed("GhostVolume", "Ghost"));
    // One error each for the taken name, the missing parent, the unknown group in the snapshot and
    // the unknown group of the exposed name. Only the first and last create nothing; the group
    // becomes a root and the snapshot is made without that entry.
    EXPECT_EQ(log.errors().size(), 4u);
    // A group added after the snapshots sits at their defaults.
    battle->TransitionTo(0.0f);
    // The orphan has no parent, so Battle's -6 dB on Master does not reach it and its gain stays
    // 1.
    EXPECT_NEAR(mixer->GroupGain(orphan), 1.0f, 1e-6f);
}
