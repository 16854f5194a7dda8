/*
 * Checks how an audio record chooses its next clip and how it refuses plays that follow too
 * closely. GetClip works on const records yet moves their internal state on: the position in the
 * sequence, the last clip and the time of the last accepted play. The tests therefore depend on
 * the number of calls made, on the random seed and on a clock that advances 0.05 s per frame.
 */
#include "core/services/audio/AudioServiceData.h"

#include "tests/support/WorldTest.h"

#include <engine/audio/AudioClip.h>
#include <engine/loop/World.h>
#include <engine/math/Random.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantu {
namespace {

class AudioServiceDataTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        World::SetFixedFrameDelta(0.05f);
        World::Step();
    }

    // The record holds raw pointers while the fixture owns the clips, so it is usable only as long
    // as the test runs. Names start again at clip0 on each call.
    AudioServiceData WithClips(int count, AudioServiceData::PlaybackMethod playback) {
        AudioServiceData data;
        data.Playback = playback;
        for (int i = 0; i < count; ++i) {
            _clips.push_back(AudioClip::Create("clip" + std::to_string(i), 1.0f));
            data.clips.push_back(_clips.back().get());
        }
        return data;
    }

    static std::string Name(const AudioClip* clip) { return clip != nullptr ? clip->name() : "none"; }

private:
    std::vector<std::unique_ptr<AudioClip>> _clips;
};

TEST_F(AudioServiceDataTest, OneAfterAnotherWrapsAfterTheLastClip) {
    const AudioServiceData data = WithClips(3, AudioServiceData::PlaybackMethod::OneAfterAnother);
    std::vector<std::string> picks;
    for (int i = 0; i < 5; ++i) picks.push_back(Name(data.GetClip()));
    EXPECT_EQ(picks, (std::vector<std::string>{"clip0", "clip1", "clip2", "clip0", "clip1"}));
}

TEST_F(AudioServiceDataTest, DontRepeatLastClipNeverRepeatsAndPlaysASingleClipAlways) {
    // The fixed seed makes a failure repeatable. With three clips, plain random picks would get
    // through 50 draws without a repeat less than once in a hundred million runs.
    Random::InitState(11);
    const AudioServiceData three = WithClips(3, AudioServiceData::PlaybackMethod::DontRepeatLastClip);
    std::string last = Name(three.GetClip());
    for (int i = 0; i < 50; ++i) {
        const std::string next = Name(three.GetClip());
        ASSERT_NE(next, last) << "pick " << i;
        last = next;
    }

    // With one clip the rule has to give way, or the record would fall silent after its first
    // play.
    const AudioServiceData one = WithClips(1, AudioServiceData::PlaybackMethod::DontRepeatLastClip);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Name(one.GetClip()), "clip0");
}

// The seed is set inside each run, so the 12 picks already made by the first run must not
// influence the second.
TEST_F(AudioServiceDataTest, DefaultPicksRepeatForTheSameSeed) {
    const AudioServiceData data = WithClips(4, AudioServiceData::PlaybackMethod::Default);
    auto run = [&data] {
        Random::InitState(3);
        std::vector<std::string> picks;
        for (int i = 0; i < 12; ++i) picks.push_back(Name(data.GetClip()));
        return picks;
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(run(), first);
}

// An empty record answers null, so callers have to check before playing.
TEST_F(AudioServiceDataTest, NoClipsPickNothing) {
    const AudioServiceData data;
    EXPECT_EQ(data.GetClip(), nullptr);
}

// The asks come at 0, 0.05 and 0.1 s, and the first is accepted. At 0.35 s the 0.3 s interval is
// over; had the refused ask at 0.1 s restarted it, it would last until 0.4 s and the check would
// fail.
TEST_F(AudioServiceDataTest, RepeatIntervalCountsFromTheAcceptedPlay) {
    AudioServiceData data = WithClips(1, AudioServiceData::PlaybackMethod::Default);
    data.MinOverlapDelay = 0.3f;
    int accepted = 0;
    for (int frame = 0; frame < 3; ++frame) {  // three asks within 0.1 s
        if (data.GetClip() != nullptr) ++accepted;
        World::Step();
    }
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(data.IsWithinRepeatInterval());

    // 0.35 s after the accepted play; the refused asks did not push the interval on.
    World::StepFrames(4);
    EXPECT_FALSE(data.IsWithinRepeatInterval());
    EXPECT_NE(data.GetClip(), nullptr);
    EXPECT_TRUE(data.IsWithinRepeatInterval());
}

TEST_F(AudioServiceDataTest, ALastPlayInTheFutureIsPulledBackToNow) {
    AudioServiceData data = WithClips(1, AudioServiceData::PlaybackMethod::Default);
    data.MinOverlapDelay = 0.1f;
    data._lastPlayTime = 1000.0f;  // e.g. a record copied from another run
    // The check also corrects the stored time. After three frames, 0.15 s have passed and the 0.1
    // s delay is over; with the time left at 1000 the record would stay silent until the clock got
    // there.
    EXPECT_TRUE(data.IsWithinRepeatInterval());
    World::StepFrames(3);
    EXPECT_NE(data.GetClip(), nullptr);
}

}  // namespace
}  // namespace Vantu
