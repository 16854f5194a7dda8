/*
 * Steps a world frame by frame and checks how far a playback moves the clips of an Animation on
 * the same object. Build makes the model from JSON fields, the tests step the world, and the clip
 * times and the sample count show which clock drove the playback and how often. Frame rate and
 * time scale belong to the world, so they are set before Build and the stepping.
 */
#include "core/util/AnimationPlayback.h"

#include "tests/support/WorldTest.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// An animation with a default clip "Idle" and a second clip "Walk", driven
// by a playback whose fields come from `json`.
class AnimationPlaybackTest : public WorldTest {
protected:
    void Build(const std::string& json) {
        object = GameObject::Create("Model");
        // The object is inactive while it is put together, so that enabling the playback happens
        // at the end, with the JSON fields already in place.
        object->SetActive(false);
        animation = object->AddComponent<Animation>();
        animation->AddClip("Idle", 2.0f);
        animation->AddClip("Walk", 1.0f);
        playback = object->AddComponent<AnimationPlayback>();
        std::string error;
        // A failed ASSERT leaves Build alone and not the calling test, and the object then stays
        // inactive.
        ASSERT_TRUE(FromJson(json, *playback, &error)) << error;
        object->SetActive(true);
    }
    float TimeOf(const char* clip) const { return animation->state(clip)->time(); }

    // Null until Build runs; a test that builds repeatedly sees the latest model here.
    GameObject* object = nullptr;
    Animation* animation = nullptr;
    AnimationPlayback* playback = nullptr;
};

TEST_F(AnimationPlaybackTest, WithoutClipNamesOnlyTheDefaultClipAdvances) {
    Build(R"({"_updateType": "Default", "_playAutomatically": true})");
    ASSERT_EQ(playback->clipNames(), std::vector<std::string>{"Idle"});
    animation->state("Walk")->SetEnabled(true);  // playing, but not listed
    World::StepFrames(6);
    EXPECT_NEAR(TimeOf("Idle"), 6.0f / 60.0f, 1e-5f);
    EXPECT_EQ(TimeOf("Walk"), 0.0f);
    EXPECT_EQ(animation->sampleCount(), 6);
}

TEST_F(AnimationPlaybackTest, FixedAdvancesOncePerPhysicsStepWhateverTheFrameRate) {
    // One second of play at 10 and at 50 frames a second: 20 fixed steps of 0.05 s either way.
    for (float frameDelta : {0.1f, 0.02f}) {
        SCOPED_TRACE(frameDelta);
        World::Reset();
        World::SetFixedFrameDelta(frameDelta);
        Build(R"({"_playAutomatically": true})");
        // The JSON names no update type, so this also pins Fixed as the default.
        ASSERT_EQ(playback->updateType(), AnimationPlayback::UpdateType::Fixed);
        // Stopping half a frame short of the second (0.95 s or 0.99 s) keeps rounding in the
        // summed time from deciding whether one more frame runs.
        World::StepSeconds(1.0f - frameDelta / 2);
        const int fixedSteps = animation->sampleCount();
        EXPECT_NEAR(fixedSteps, 20, 1);
        EXPECT_NEAR(TimeOf("Idle"), fixedSteps * Time::fixedDeltaTime(), 1e-4f);
    }
}

TEST_F(AnimationPlaybackTest, FrameUpdatesUseTheScaledOrUnscaledStep) {
    struct Case {
        const char* type;
        float expectedStep;
    };
    // With frames of 0.1 s and a time scale of 0.5, "Default" advances 0.05 s a frame, 0.2 s over
    // four frames, while "Unscaled" ignores the scale and reaches 0.4 s.
    for (const Case& c : {Case{"Default", 0.05f}, Case{"Unscaled", 0.1f}}) {
        SCOPED_TRACE(c.type);
        World::Reset();
        World::SetFixedFrameDelta(0.1f);
        Time::SetTimeScale(0.5f);
        Build(std::string(R"({"_playAutomatically": true, "_updateType": ")") + c.type + "\"}");
        World::StepFrames(4);
        EXPECT_NEAR(TimeOf("Idle"), 4 * c.expectedStep, 1e-5f);
        EXPECT_NEAR(playback->deltaTime(), c.expectedStep, 1e-6f);
        EXPECT_EQ(animation->sampleCount(), 4);
    }
}

TEST_F(AnimationPlaybackTest, EnablingStopsTheClipsUnlessItPlaysAutomatically) {
    Build(R"({"_updateType": "Default", "_clipNames": ["Idle", "Walk"]})");
    // Automatic play is left out of the JSON, so enabling stops the clips and their time stays at
    // 0 until Play is called.
    EXPECT_FALSE(animation->playAutomatically());
    EXPECT_FALSE(animation->isPlaying());
    World::StepFrames(3);
    EXPECT_EQ(TimeOf("Idle"), 0.0f);

    playback->Play();
    World::StepFrames(3);
    EXPECT_NEAR(TimeOf("Idle"), 3.0f / 60.0f, 1e-5f);
    playback->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationPlaybackTest, ADisabledAnimationIsLeftAlone) {
    Build(R"({"_playAutomatically": true})");
    // The playback itself stays enabled; it must notice that its animation is off and take no
    // samples.
    animation->SetEnabled(false);
    World::StepFrames(10);
    EXPECT_EQ(animation->sampleCount(), 0);
    EXPECT_EQ(TimeOf("Idle"), 0.0f);
}

}  // namespace
