/*
 * Checks how audio sources start, advance, pause and stop voices while a world is stepped frame by
 * frame. Playback is seen from two sides: the source's own answers (playing, time, one-shot count)
 * and what the device was told. By default that is the null device's recording of started voices.
 * Tests that need gain, pause or stop state install the fixture's DeviceLog before the first Play,
 * so that the voices start on it. Times come from whole frames of 1/60 s, so six frames make 0.1
 * s.
 */
#include <engine/audio/AudioSource.h>

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioSystem.h>
#include <engine/audio/IAudioDevice.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace AudioTest;

namespace {

class AudioSources : public AudioWorld {};

/// Plays a sound from Update, on a chosen frame.
class PlayInUpdate : public Behaviour {
public:
    // Not owned. It must be set before the frame in onFrame arrives, because Update uses it
    // unchecked.
    AudioSource* source = nullptr;
    // Compared for equality with the frame count, so Play is called in that one frame and not in
    // later ones.
    int onFrame = -1;

protected:
    void Update() override {
        if (Time::frameCount() == onFrame) source->Play();
    }
};

}  // namespace

TEST_F(AudioSources, PlayStartsAVoiceAndAdvancesWithUnscaledTime) {
    AudioSource* source = MakeSource("Music", Clip("Theme", 1.0f));
    Time::SetTimeScale(0.0f);  // a game paused by time scale still plays its music
    source->Play();
    // ASSERT, not EXPECT: the next line indexes element 0, so the test must stop here if nothing
    // was recorded.
    ASSERT_EQ(AudioDevice::Null().played().size(), 1u);
    const auto& played = AudioDevice::Null().played()[0];
    EXPECT_EQ(played.clip, "Theme");
    EXPECT_EQ(played.voice.source, "Music");
    EXPECT_FALSE(played.voice.oneShot);
    EXPECT_TRUE(source->isPlaying());

    // 30 frames of 1/60 s are 0.5 s, half of the 1 s clip, so it must still be playing although
    // scaled time stands still.
    World::StepFrames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSources, AClipEndsAtItsLengthUnlessItLoops) {
    AudioSource* once = MakeSource("Once", Clip("Short", 0.1f));
    AudioSource* looped = MakeSource("Looped", Clip("Loop", 0.1f), true);
    once->Play();
    looped->Play();
    World::StepFrames(5);  // 0.083 s
    EXPECT_TRUE(once->isPlaying());
    World::StepFrames(1);  // 0.1 s: the end
    EXPECT_FALSE(once->isPlaying());
    // Ending by itself also rewinds the playhead; it does not stay at 0.1.
    EXPECT_EQ(once->time(), 0.0f);
    // Nine frames in all are 0.15 s. The loop keeps what ran past the end, so its playhead is 0.15
    // - 0.1 = 0.05 s rather than a fresh zero.
    World::StepFrames(3);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 9 * FRAME - 0.1f, 1e-4f);
    // The finished source has left the count by itself; the looping one is what remains.
    EXPECT_EQ(AudioSystem::liveSourceCount(), 1);
}

TEST_F(AudioSources, PlayReplacesTheRunningClipAndRestartsFromZero) {
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Clip("A", 2.0f));
    source->Play();
    World::StepFrames(30);
    source->SetClip(Clip("B", 2.0f));  // a new clip silences the old one at once
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    // One voice for A and one for each Play of B. The log keeps stopped voices in its map, so its
    // size counts starts, not sounding voices.
    ASSERT_EQ(device.voices.size(), 3u);
    // Each Play must stop the voice before it, which leaves just the last of the three unstopped.
    int alive = 0;
    for (const auto& [id, state] : device.voices) alive += state.stopped ? 0 : 1;
    EXPECT_EQ(alive, 1);
}

TEST_F(AudioSources, NothingToPlayDoesNothing) {
    LogCapture log;
    AudioSource* source = MakeSource("Empty");
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(AudioDevice::Null().played().empty());
    EXPECT_FALSE(source->isPlaying());
    // Checked before the disabled source is tried, since that one adds its warning to the same
    // capture. A missing clip is silent; a disabled source is reported.
    EXPECT_TRUE(log.entries().empty());

    // Nor does a source that cannot sound: it warns instead.
    AudioSource* disabled = MakeSource("Off", Clip("A", 1.0f));
    disabled->SetEnabled(false);
    disabled->Play();
    disabled->PlayOneShot(Clip("B", 1.0f));
    EXPECT_TRUE(AudioDevice::Null().played().empty());
    EXPECT_TRUE(log.Contains("cannot play while disabled"));
}

TEST_F(AudioSources, OneShotsOverlapIgnoreLoopAndEndAtTheirLength) {
    // The source loops a long clip, so the one-shots below would loop as well if they took over
    // its setting.
    AudioSource* source = MakeSource("Fx", Clip("Music", 5.0f), true);
    source->Play();
    AudioClip* click = Clip("Click", 0.1f);
    source->PlayOneShot(click, 0.5f);
    // The second click starts three frames after the first. They end after frames 6 and 9, which
    // is why the count goes 2, 1, 0 in steps of three.
    World::StepFrames(3);
    source->PlayOneShot(click);
    EXPECT_EQ(source->oneShotCount(), 2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Music", "Click", "Click"}));
    // Index 1 is the first click, as index 0 holds the music.
    const auto& first = AudioDevice::Null().played()[1].voice;
    EXPECT_TRUE(first.oneShot);
    EXPECT_FALSE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);

    World::StepFrames(3);  // the first is 0.1 s old
    EXPECT_EQ(source->oneShotCount(), 1);
    World::StepFrames(3);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());  // the clip is not a one-shot's business

    source->PlayOneShot(click);
    source->Stop();  // stops one-shots too
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::liveSourceCount(), 0);
}

TEST_F(AudioSources, PauseKeepsThePlayheadUntilUnPause) {
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Clip("Theme", 1.0f));
    source->Play();
    World::StepFrames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device.voices.begin()->second.paused);
    // These 60 frames last as long as the whole clip. If the pause let time run, the source would
    // have ended instead of staying at 0.1 s.
    World::StepFrames(60);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->UnPause();
    EXPECT_FALSE(device.voices.begin()->second.paused);
    World::StepFrames(6);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    EXPECT_EQ(device.voices.size(), 1u);  // the same voice all along

    // Play on a paused source starts afresh, unpaused.
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // The map is sorted by voice id, so rbegin() is the highest id: the voice of the latest Play,
    // given that ids grow.
    EXPECT_FALSE(device.voices.rbegin()->second.paused);
}

TEST_F(AudioSources, APausedListenerFreezesEverySource) {
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Clip("Theme", 1.0f));
    source->Play();
    // The click lasts 0.05 s, or three frames. Ten frames under a paused listener would outlive
    // it, so a count still at 1 shows that one-shots freeze too.
    source->PlayOneShot(Clip("Click", 0.05f));
    AudioListener::SetPause(true);
    World::StepFrames(10);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->oneShotCount(), 1);
    for (const auto& [id, state] : device.voices) EXPECT_TRUE(state.paused);
    AudioListener::SetPause(false);
    // Both resume from zero: the music reaches 0.1 s, while the click runs out halfway through
    // these six frames.
    World::StepFrames(6);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSources, GainIsVolumeTimesScaleTimesListenerAndZeroWhenMuted) {
    UseDeviceLog();
    AudioSource* source = MakeSource("Fx", Clip("Loop", 1.0f), true);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0.8f);
    source->Play();
    // Ten seconds long, so the shot is still alive for every gain check below.
    source->PlayOneShot(Clip("Hit", 10.0f), 0.5f);
    // Voices are sorted by id and the clip was started first, so it is taken as the first entry
    // and the shot as the next.
    const int clipVoice = device.voices.begin()->first;
    const int shot = std::next(device.voices.begin())->first;
    // The clip has 0.5 volume * 0.8 listener = 0.4. The shot's own scale of 0.5 halves that to
    // 0.2.
    EXPECT_FLOAT_EQ(device.voices[clipVoice].gain, 0.4f);
    EXPECT_FLOAT_EQ(device.voices[shot].gain, 0.2f);

    source->SetMute(true);
    World::StepFrames(30);
    EXPECT_EQ(device.voices[clipVoice].gain, 0.0f);
    EXPECT_EQ(device.voices[shot].gain, 0.0f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);  // muted still runs
    // Counted after the mute has reached the device, so that the five idle frames below must add
    // no push.
    const int pushes = device.gainPushes;
    World::StepFrames(5);
    EXPECT_EQ(device.gainPushes, pushes);  // nothing changed, nothing pushed

    source->SetMute(false);
    source->SetVolume(3.0f);  // clamped
    World::Step();
    // 3.0 is cut to 1.0, which leaves the listener's 0.8; unclamped it would be 2.4.
    EXPECT_FLOAT_EQ(device.voices[clipVoice].gain, 0.8f);
}

TEST_F(AudioSources, DisablingOrDeactivatingStops) {
    AudioSource* a = MakeSource("A", Clip("A", 1.0f));
    AudioSource* b = MakeSource("B", Clip("B", 1.0f));
    a->Play();
    a->PlayOneShot(Clip("Shot", 1.0f));
    b->Play();
    // Two ways to silence a source: disabling the component itself, and deactivating the object it
    // sits on.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->oneShotCount(), 0);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(AudioSystem::liveSourceCount(), 0);

    // Enabling again does not play on awake a second time.
    a->SetPlayOnAwake(true);
    a->SetEnabled(true);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioSources, PlayOnAwakePlaysTheClipWhenFirstEnabled) {
    AudioClip* clip = Clip("Ambient", 1.0f);
    GameObject* parent = GameObject::Create("Parent");
    // The inactive parent holds back the child's waking, so the clip can be set before the source
    // is first enabled. On an active object the source would wake inside AddComponent, still
    // without a clip, as the bare one below does.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Ambient", parent->transform());
    auto* source = child->AddComponent<AudioSource>();
    source->SetClip(clip);
    EXPECT_TRUE(source->playOnAwake());  // the default
    EXPECT_TRUE(AudioDevice::Null().played().empty());
    parent->SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    // Without a clip nothing happens.
    auto* bare = GameObject::Create("Bare")->AddComponent<AudioSource>();
    EXPECT_FALSE(bare->isPlaying());
    // Still the single Ambient start from above.
    EXPECT_EQ(AudioDevice::Null().played().size(), 1u);
}

TEST_F(AudioSources, APlayFromUpdateIsStartedAndAdvancedThatFrame) {
    AudioSource* source = MakeSource("Music", Clip("Theme", 1.0f));
    auto* player = source->gameObject()->AddComponent<PlayInUpdate>();
    player->source = source;
    player->onFrame = 3;
    // Play happens in the Update of frame 3, the last one stepped. A time of one whole FRAME, not
    // zero, shows that audio advances after Update within the same frame.
    World::StepFrames(3);
    ASSERT_EQ(AudioDevice::Null().played().size(), 1u);
    EXPECT_EQ(AudioDevice::Null().played()[0].frame, 3);
    EXPECT_NEAR(source->time(), FRAME, 1e-5f);
}

TEST_F(AudioSources, DestroyingAPlayingSourceStopsItsVoices) {
    UseDeviceLog();
    AudioSource* source = MakeSource("Music", Clip("Theme", 1.0f));
    source->Play();
    Object::Destroy(source->gameObject());
    // Destroy waits for the end of the frame, so a frame has to pass before the voice is stopped.
    World::StepFrames(2);
    EXPECT_TRUE(device.voices.begin()->second.stopped);
    EXPECT_EQ(AudioSystem::liveSourceCount(), 0);
}

TEST_F(AudioSources, AWorldResetClearsTheRecordingAndTheInstalledDevice) {
    // Played before the log is installed, so the null device does hold a recording for the reset
    // to clear.
    MakeSource("Music", Clip("Theme", 1.0f))->Play();
    UseDeviceLog();
    AudioListener::SetVolume(0.5f);
    AudioListener::SetPause(true);
    World::Reset();
    EXPECT_TRUE(AudioDevice::Null().played().empty());
    // Addresses are compared: the null device itself must be back in place of the log, which the
    // fixture still owns.
    EXPECT_EQ(&AudioDevice::Instance(), &AudioDevice::Null());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}
