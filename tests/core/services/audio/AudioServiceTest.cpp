/*
 * Drives the audio service through real frames of a test world and checks what reaches the null
 * audio device, plus the state of the sources it builds. A test makes a record, asks the service
 * to play it, steps the world and then reads the clips heard. The numbers rest on 60 frames per
 * second, so a wait of 0.5 s is 30 frames at normal speed and 60 at half speed. Sounds show up
 * after a step, so a check made straight after a play call would come too early.
 */
#include "tests/core/services/audio/AudioServiceFixture.h"

#include "core/storage/GameStorage.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>

#include <cmath>

namespace Vantu::Testing {
namespace {

using AudioServiceTest = AudioServiceFixture;

TEST_F(AudioServiceTest, ADestroyedServiceIsNotHandedOutAnyLonger) {
    // Proves the instance was set before, so the null at the end can come only from the
    // destruction.
    ASSERT_EQ(AudioService::Instance(), service);
    Object::DestroyImmediate(service->gameObject());
    EXPECT_EQ(AudioService::Instance(), nullptr);
}

// The container is reached through the parent of the effects source, so this also pins the layout:
// the music sources and channels sit under one object, itself a child of the services object.
TEST_F(AudioServiceTest, BuildsTheContainerWithTheMusicLayersAndTheListedEffectsChannel) {
    EXPECT_EQ(AudioService::Instance(), service);
    GameObject* container = service->SfxSource()->transform()->parent()->gameObject();
    EXPECT_EQ(container->name(), "Audio Container");
    EXPECT_EQ(container->transform()->parent(), services->transform());
    EXPECT_NE(container->GetComponent<AudioListener>(), nullptr);

    for (AudioSource* music : {service->ThemeMusicSource(), service->AmbientMusicSource()}) {
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->loop());
        EXPECT_EQ(music->outputAudioMixerGroup(), service->Mixer()->FindGroup("Music"));
        EXPECT_EQ(service->GetSourceId(music), -1);  // the music is not a channel
    }
    EXPECT_EQ(service->SfxSource()->gameObject()->name(), "SFX");
    EXPECT_EQ(service->SfxSource()->outputAudioMixerGroup(), service->Mixer()->FindGroup("SFX"));
    EXPECT_EQ(service->GetSourceId(service->SfxSource()), 0);
}

TEST_F(AudioServiceTest, ChannelsAreMadeOnceAndSourceTypesNameThem) {
    // The listed SFX channel holds index 0, so the first channel made by name gets index 1. Asking
    // for the name again has to return the same source, or settings made on it would be lost.
    AudioSource* first = service->GetSource("MoneySource");
    EXPECT_EQ(service->GetSource("MoneySource"), first);
    EXPECT_EQ(service->GetSourceId(first), 1);
    EXPECT_EQ(first->transform()->parent()->childCount(), 4);  // ambient, theme, SFX and this one
    EXPECT_FALSE(first->playOnAwake());

    // Channel names are not the enumerators' own text: UI leads to "UISource". Renaming a channel
    // therefore means changing the mapping too.
    EXPECT_EQ(service->GetSource(AudioService::SourceType::UI)->gameObject()->name(), "UISource");
    EXPECT_EQ(service->GetSource(AudioService::SourceType::CaslteBuilding)->gameObject()->name(), "CastleBuilding");
    // A value that no enumerator covers falls back to the effects source instead of giving null.
    EXPECT_EQ(service->GetSource(static_cast<AudioSourceType>(42)), service->SfxSource());
}

TEST_F(AudioServiceTest, PlaySourceWaitsItsDelayInScaledTime) {
    Time::SetTimeScale(0.5f);
    AudioServiceData data = Record({Clip("Horn")}, 0.7f);
    // Half a second of scaled time at half speed is one real second, or 60 frames. The checks
    // stand at frames 54 and 66, well clear of the border on both sides.
    data.PlayDelay = 0.5f;
    service->PlaySource("BattleSource", data, true);
    AudioSource* channel = service->GetSource("BattleSource");

    World::StepFrames(54);  // 0.9 s of real time, 0.45 s scaled
    EXPECT_TRUE(Played().empty());
    World::StepFrames(12);
    EXPECT_EQ(Played(), std::vector<std::string>{"Horn"});
    EXPECT_EQ(channel->clip()->name(), "Horn");
    EXPECT_FLOAT_EQ(channel->volume(), 0.7f);
    EXPECT_TRUE(channel->loop());
    EXPECT_TRUE(channel->isPlaying());
}

TEST_F(AudioServiceTest, OneShotsOverlapAtTheRecordsVolumeWhateverTheChannelVolume) {
    AudioSource* channel = service->GetSource("OtherSource");
    // The channel is at 0.5 and the record at 0.4, yet the voice must come out at 0.4, not at the
    // product 0.2. The two calls name the same channel by text and by index, and both voices count
    // because one-shots do not replace one another.
    channel->SetVolume(0.5f);
    const AudioServiceData data = Record({Clip("Hit", 2.0f)}, 0.4f);
    service->PlaySourceOnce("OtherSource", data);
    service->PlaySourceOnce(service->GetSourceId(channel), data);
    World::Step();

    ASSERT_EQ(AudioDevice::Null().played().size(), 2u);
    for (const NullAudioDevice::Played& played : AudioDevice::Null().played()) {
        EXPECT_TRUE(played.voice.oneShot);
        EXPECT_NEAR(played.voice.volume, 0.4f, 1e-6f);
    }
    EXPECT_EQ(channel->oneShotCount(), 2);
}

TEST_F(AudioServiceTest, AOneShotOnASilentChannelStaysSilentAndFinite) {
    AudioSource* channel = service->GetSource("UISource");
    // No finite scale can lift a channel at volume zero to the record's 0.8. A plain division by
    // the channel volume would give infinity here, so the expected result is a silent voice with
    // finite numbers.
    channel->SetVolume(0.0f);
    service->PlaySourceOnce("UISource", Record({Clip("Tap")}, 0.8f));
    World::Step();

    ASSERT_EQ(AudioDevice::Null().played().size(), 1u);
    const AudioVoice& voice = AudioDevice::Null().played().front().voice;
    EXPECT_TRUE(std::isfinite(voice.volume));
    EXPECT_TRUE(std::isfinite(voice.gain));
    EXPECT_EQ(voice.volume, 0.0f);
}

TEST_F(AudioServiceTest, RecordsThatCannotPlayPlayNothing) {
    // The cases cover a record switched off, a record without clips, and channel indexes beyond
    // the list and below zero. All of them must be quiet no-ops rather than failures.
    AudioServiceData disabled = Record({Clip("A")});
    disabled.enabled = false;
    const AudioServiceData noClips = Record({});
    const AudioServiceData fine = Record({Clip("B")});

    service->PlaySource("OtherSource", disabled, false);
    service->PlaySourceOnce("OtherSource", disabled);
    service->PlayFX(noClips);
    service->PlaySource(7, fine, false);  // outside the channel list
    service->PlaySourceOnce(-1, fine);
    World::Step();
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, DelayedEffectsWaitRealSecondsThenTheirOwnDelay) {
    Time::SetTimeScale(0.5f);
    AudioServiceData data = Record({Clip("Pop")});
    data.PlayDelay = 0.1f;  // 0.2 s of real time at half speed
    // The two waits run one after the other on different clocks: 0.5 s real, then 0.1 s scaled,
    // which lasts 0.2 s real. The sound is due at 0.7 s, frame 42, between the checks at frames 39
    // and 45.
    service->PlayFX(data, 0.5f);

    World::StepFrames(39);  // 0.65 s
    EXPECT_TRUE(Played().empty());
    World::StepFrames(6);  // 0.75 s
    EXPECT_EQ(Played(), std::vector<std::string>{"Pop"});
}

TEST_F(AudioServiceTest, DelayedOneShotsPickTheirClipWhenTheDelayEnds) {
    // The delayed play takes its clip and repeat interval at its end, so a
    // play in between is heard and the delayed one takes the next clip.
    AudioServiceData data = Record({Clip("First"), Clip("Second")});
    data.Playback = AudioServiceData::PlaybackMethod::OneAfterAnother;
    data.MinOverlapDelay = 0.3f;
    // The undelayed play takes "First" at once. At 0.5 s its interval of 0.3 s is long over, so
    // one waiting play takes "Second"; the other ends at the same moment, falls inside the new
    // interval and is dropped. The interval belongs to the record, so it also holds between
    // different play calls.
    service->PlayFX(data, 0.5f);
    service->PlaySourceOnce("UISource", data, 0.5f);
    service->PlayFX(data);
    World::Step();
    EXPECT_EQ(Played(), std::vector<std::string>{"First"});

    World::StepFrames(33);  // 0.57 s: both delays are over, the second within the first's interval
    EXPECT_EQ(Played(), (std::vector<std::string>{"First", "Second"}));
    // Another second without a new sound shows that the blocked play was dropped, not postponed.
    World::StepFrames(60);
    EXPECT_EQ(Played(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(AudioServiceTest, AClipFreedDuringADelayIsNotPlayed) {
    std::unique_ptr<AudioClip> shortLived = AudioClip::Create("Gone", 1.0f);
    // The record gets a plain pointer from get() and so does not keep the clip alive. A waiting
    // play has to find out at its end that the clip is gone before using it.
    AudioServiceData data = Record({shortLived.get()});
    data.PlayDelay = 0.2f;
    service->PlayFX(data, 0.2f);
    service->PlaySource("OtherSource", data, false);
    // Three frames are 0.05 s, so both plays are still waiting when the clip is freed.
    World::StepFrames(3);
    shortLived.reset();  // an unload of unused assets while the sounds wait

    World::StepFrames(60);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, MuteReachesExistingAndLaterChannelsButNotTheMusic) {
    AudioSource* before = service->GetSource("BattleSource");
    // The mute state has to be remembered by the service, not just written to the present sources,
    // because a channel made afterwards must start muted. Both music sources stay outside it.
    service->SetMute(true);
    AudioSource* after = service->GetSource("UISource");
    EXPECT_TRUE(service->Mute());
    EXPECT_TRUE(before->mute());
    EXPECT_TRUE(after->mute());
    EXPECT_TRUE(service->SfxSource()->mute());
    EXPECT_FALSE(service->ThemeMusicSource()->mute());
    EXPECT_FALSE(service->AmbientMusicSource()->mute());

    service->SetMute(false);
    EXPECT_FALSE(before->mute());
    EXPECT_FALSE(after->mute());
}

TEST_F(AudioServiceTest, MusicFollowsTheMusicSwitchOnlyWhenAsked) {
    GameStorage::Data().MusicEnabled = false;
    // Changing the stored switch has no effect by itself. Code that changes it must call
    // UpdateMainMusicState afterwards, in both directions.
    EXPECT_FALSE(service->ThemeMusicSource()->mute());
    service->UpdateMainMusicState();
    EXPECT_TRUE(service->ThemeMusicSource()->mute());
    EXPECT_TRUE(service->AmbientMusicSource()->mute());
    EXPECT_FALSE(service->SfxSource()->mute());

    GameStorage::Data().MusicEnabled = true;
    service->UpdateMainMusicState();
    EXPECT_FALSE(service->ThemeMusicSource()->mute());
    EXPECT_FALSE(service->AmbientMusicSource()->mute());
}

TEST_F(AudioServiceTest, MusicVolumeGlidesOverHalfASecondAndLandsExactly) {
    service->ThemeMusicSource()->SetVolume(1.0f);
    service->AmbientMusicSource()->SetVolume(0.2f);
    // Both sources start from their own volume and share the target. Half-way, theme is at (1.0 +
    // 0.3) / 2 = 0.65 and ambient at (0.2 + 0.3) / 2 = 0.25.
    service->ChangeMainMusicVolume(0.3f);

    World::StepFrames(14);  // half-way: the first step ran at the call
    EXPECT_NEAR(service->ThemeMusicSource()->volume(), 0.65f, 0.03f);
    EXPECT_NEAR(service->AmbientMusicSource()->volume(), 0.25f, 0.01f);
    World::StepFrames(20);
    // Exact equality is meant: the glide must end by setting the target itself, as added-up steps
    // could stop a rounding error away from it.
    EXPECT_EQ(service->ThemeMusicSource()->volume(), 0.3f);
    EXPECT_EQ(service->AmbientMusicSource()->volume(), 0.3f);

    service->ChangeMainMusicVolume(7.0f);  // clamped to full
    World::StepFrames(40);
    EXPECT_EQ(service->ThemeMusicSource()->volume(), 1.0f);
}

TEST_F(AudioServiceTest, ClearAndReloadRebuildTheChannels) {
    AudioSource* oldSfx = service->SfxSource();
    service->GetSource("MoneySource");
    service->Clear();
    // The list is emptied at once, so the old source has no index any more even before the next
    // frame. The source itself is looked at after a step.
    EXPECT_EQ(service->GetSourceId(oldSfx), -1);
    World::Step();
    EXPECT_EQ(service->SfxSource(), nullptr);  // the listed effects channel went with the list

    service->ReloadAudioObject();
    // The step comes before the child count, which expects the replaced container to have left the
    // services object.
    World::Step();
    ASSERT_NE(service->SfxSource(), nullptr);
    EXPECT_EQ(service->GetSourceId(service->SfxSource()), 0);
    EXPECT_EQ(services->transform()->childCount(), 1);  // the old container is gone
}

}  // namespace
}  // namespace Vantu::Testing
