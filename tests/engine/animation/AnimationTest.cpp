/*
 * Exercises the Animation component through its clip states: playing, stopping, automatic play on
 * enable, stepping by frames and loading from data. The fixture builds an inactive object with a 2
 * s "Idle" and a 0.5 s "Open" clip, and most tests set their options before activating it, because
 * activation is what starts automatic play. Times are either set by hand or moved by stepping the
 * world.
 */
#include <engine/animation/Animation.h>
#include <engine/animation/AnimationTypes.h>
#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class AnimationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterEngineAnimationTypes();
        object = GameObject::Create("Chest");
        // Kept inactive while the clips are added, so that each test can still change the default
        // clip or automatic play before the first enable acts on them.
        object->SetActive(false);
        animation = object->AddComponent<Animation>();
        animation->AddClip("Idle", 2.0f);
        animation->AddClip("Open", 0.5f);
    }
    GameObject* object = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlayingAClipStopsAndRewindsTheOthersAndKeepsItsOwnTime) {
    animation->SetPlayAutomatically(false);
    object->SetActive(true);
    ASSERT_EQ(animation->clip(), "Idle");  // the first clip added is the default

    EXPECT_TRUE(animation->Play());
    animation->state("Idle")->SetTime(1.5f);
    EXPECT_TRUE(animation->Play("Idle"));  // already playing: goes on
    EXPECT_FLOAT_EQ(animation->state("Idle")->time(), 1.5f);
    // 1.5 s of the 2 s clip is 0.75.
    EXPECT_FLOAT_EQ(animation->state("Idle")->normalizedTime(), 0.75f);

    EXPECT_TRUE(animation->Play("Open"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    EXPECT_EQ(animation->state("Idle")->time(), 0.0f);

    animation->state("Open")->SetNormalizedTime(0.5f);
    // The reverse conversion: half of the 0.5 s clip is 0.25 s.
    EXPECT_FLOAT_EQ(animation->state("Open")->time(), 0.25f);
    animation->Stop("Open");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->state("Open")->time(), 0.0f);
}

TEST_F(AnimationTest, PlayingAnUnknownClipIsRefusedWithAWarning) {
    object->SetActive(true);
    LogCapture capture;
    EXPECT_FALSE(animation->Play("Close"));
    // Automatic play was left on here, so activating the object had already started "Idle".
    EXPECT_TRUE(animation->IsPlaying("Idle"));  // what played goes on
    EXPECT_TRUE(capture.Contains("no clip \"Close\""));
    EXPECT_EQ(animation->state("Close"), nullptr);
    EXPECT_FALSE(animation->IsPlaying("Close"));
}

TEST_F(AnimationTest, PlayAutomaticallyPlaysTheDefaultClipAtEachEnable) {
    animation->SetClip("Open");
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));

    // Stopped first, so that only the second enable can account for "Open" playing again.
    animation->Stop();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Open"));
}

TEST_F(AnimationTest, PlayingClipsMoveEachFrameAndOnlyLoopingOnesOutliveTheirEnd) {
    // An eighth of a second is exact in binary, so three frames give 0.375 s and the fourth lands
    // right on the 0.5 s end of "Open".
    World::SetFixedFrameDelta(0.125f);
    animation->SetPlayAutomatically(false);
    animation->AddClip("Spin", 0.5f, true);
    object->SetActive(true);
    animation->Play("Open");  // 0.5 s, once
    World::StepFrames(3);
    EXPECT_FLOAT_EQ(animation->state("Open")->time(), 0.375f);
    EXPECT_EQ(animation->sampleCount(), 3);
    World::Step();
    EXPECT_FALSE(animation->IsPlaying("Open"));
    EXPECT_EQ(animation->state("Open")->time(), 0.0f);  // stopped at its end, rewound

    animation->Play("Spin");
    animation->state("Spin")->SetSpeed(2.0f);
    World::StepFrames(3);  // 0.75 s of a 0.5 s loop
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    // Three frames of 0.125 s at double speed make 0.75 s, which wraps past the 0.5 s length to
    // 0.25 s.
    EXPECT_FLOAT_EQ(animation->state("Spin")->time(), 0.25f);

    object->SetActive(false);  // an inactive player holds its clips
    World::Step();
    EXPECT_FLOAT_EQ(animation->state("Spin")->time(), 0.25f);
}

TEST_F(AnimationTest, ClipsComeFromDataWithTheFirstAsDefaultAndACopyKeepsThem) {
    TestSupport::TempDataRoot data("animation");
    data.WriteResource("Poolable/Door", R"({"name": "Door", "components": [{"type": "Animation",
        "playAutomatically": false, "clips": [{"name": "Swing", "length": 1.25}, {"name": "Shut", "length": 0}]}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Door");
    ASSERT_NE(source, nullptr);
    // The checks below read the instantiated copy, not the loaded source, so they cover both the
    // parsing and the copying of the clips.
    auto* door = Instantiate(source)->GetComponent<Animation>();
    ASSERT_EQ(door->GetClipCount(), 2);
    EXPECT_EQ(door->clip(), "Swing");
    EXPECT_FALSE(door->isPlaying());
    EXPECT_FLOAT_EQ(door->state("Swing")->length(), 1.25f);
    // A clip of no length has no normalized time to divide by.
    door->state("Shut")->SetTime(3.0f);
    EXPECT_EQ(door->state("Shut")->normalizedTime(), 0.0f);
}

}  // namespace
