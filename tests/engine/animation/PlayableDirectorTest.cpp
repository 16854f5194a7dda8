/*
 * Checks that a PlayableDirector keeps one speed for each root playable, takes the number of roots
 * from data and moves its time by the root speed while playing. Directors are made in code or
 * loaded from a temporary data root, and World steps advance them.
 */
#include <engine/animation/AnimationTypes.h>
#include <engine/animation/PlayableDirector.h>
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/serialization/Instantiate.h>

#include "tests/support/TempDataRoot.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

namespace {

class PlayableDirectorTest : public WorldTest {};

TEST_F(PlayableDirectorTest, OneRootAtSpeedOneByDefaultAndABadIndexChangesNothing) {
    auto* director = GameObject::Create("Intro")->AddComponent<PlayableDirector>();
    ASSERT_EQ(director->rootPlayableCount(), 1);
    EXPECT_EQ(director->rootPlayableSpeed(0), 1.0);
    EXPECT_TRUE(director->isPlaying());  // playOnAwake

    EXPECT_TRUE(director->SetRootPlayableSpeed(0, 0.5));
    EXPECT_EQ(director->rootPlayableSpeed(0), 0.5);
    for (int bad : {-1, 1, 100}) {
        EXPECT_FALSE(director->SetRootPlayableSpeed(bad, 3.0)) << bad;
        // An index out of range reads as 0 rather than failing, so 0 alone does not tell a stopped
        // root from a missing one; the false returned by the setter does.
        EXPECT_EQ(director->rootPlayableSpeed(bad), 0.0) << bad;
    }
    EXPECT_EQ(director->rootPlayableSpeed(0), 0.5);
}

TEST_F(PlayableDirectorTest, TheRootCountComesFromData) {
    // The fixture does not register the types itself, and the loader needs them to build the
    // component from JSON.
    RegisterEngineAnimationTypes();
    TestSupport::TempDataRoot data("director");
    data.WriteResource("Poolable/Cutscene",
                       R"({"name": "Cutscene", "components": [{"type": "PlayableDirector", "rootPlayableCount": 3,
                           "playOnAwake": false}]})");
    auto* source = Resources::Load<GameObject>("Poolable/Cutscene");
    ASSERT_NE(source, nullptr);
    auto* director = Instantiate(source)->GetComponent<PlayableDirector>();
    ASSERT_EQ(director->rootPlayableCount(), 3);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_TRUE(director->SetRootPlayableSpeed(2, 2.0));
    // Setting root 2 leaves root 1 at its default, so the speeds are independent.
    EXPECT_EQ(director->rootPlayableSpeed(1), 1.0);
    EXPECT_EQ(director->rootPlayableSpeed(2), 2.0);
}

}  // namespace

namespace {

TEST_F(PlayableDirectorTest, ThePlayingTimelineMovesByItsRootSpeedAndStopRewinds) {
    // With 0.125 s a frame, four frames at speed 0.5 give 4 x 0.125 x 0.5 = 0.25 s.
    World::SetFixedFrameDelta(0.125f);
    auto* director = GameObject::Create("Intro")->AddComponent<PlayableDirector>();
    director->Play();
    director->SetRootPlayableSpeed(0, 0.5);
    World::StepFrames(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
    director->Stop();
    // Stepping once before the check shows both that Stop went back to 0 and that the time no
    // longer moves.
    World::Step();
    EXPECT_EQ(director->time(), 0.0);
}

}  // namespace
