// The journey camera's glides between its viewpoints, and the scene objects
// that glide into place once the entities they watch are dead.

#include "battle/flow/JourneyModeCamera.h"
#include "battle/flow/ObjectTransitionListener.h"

#include "entities/combat/AttackCommand.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/battle/flow/JourneyCameraRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FlowTests;
using Flow::JourneyModeCamera;
using Flow::ObjectTransitionListener;

namespace {

class JourneyModeCameraTest : public BattleFlowTest {
protected:
    static float Z(const Component* component) { return component->transform()->position().z; }

    /// Steps whole frames until `seconds` of game time have passed.
    static void StepFor(float seconds) { StepSeconds(seconds); }
};

// Records the time of each path update instead of a mere count, so a test can measure how long
// after a glide's end the update comes.
class ObjectTransitionTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        GameEvents::CharacterForcePathUpdate->Subscribe(
            Handler<>::Closure(11, [this]() { pathUpdates.push_back(Time::time()); }, "Recorder"));
    }

    /// A listener placed at (0, 0, 5) that hides 4 below and glides in `time` seconds.
    ObjectTransitionListener* MakeListener(float time) {
        // The offset puts the listener at y -4 while hidden and at y 0 once shown, the two heights
        // the tests look for.
        auto* listener = FromText<ObjectTransitionListener>(
            R"({"name": "Gate", "position": [0, 0, 5], "components": [{"type": "ObjectTransitionListener", "_hiddedOffset": [0, -4, 0], "_transitionTime": )" +
                std::to_string(time) + "}]}",
            "Gate");
        return listener;
    }

    // The death comes through Hit, so a listener hears of it inside this call, before another
    // frame runs. The killer is a player knight, which suits the enemy guards it is used on. A
    // failed assertion leaves this helper but not the test that called it.
    void Kill(Entities::MortalEntity* entity) {
        Knight* killer = Place<Knight>(ArmyType::Player, Vector3(0, 0, -40));
        Entities::AttackCommand blow(killer, 1.0f, 100000.0f);
        entity->Hit(blow);
        ASSERT_FALSE(entity->IsAlive());
    }

    static float Y(const Component* component) { return component->transform()->position().y; }

    std::vector<float> pathUpdates;
};

}  // namespace

TEST_F(JourneyModeCameraTest, WaitsAtTheStartThenGoesToTheFirstViewpointWithTheGame) {
    JourneyModeCamera* camera = MakeJourneyCameraRig(0.5f);
    World::Step();
    EXPECT_EQ(JourneyModeCamera::Instance(), camera);
    EXPECT_FLOAT_EQ(Z(camera), -10.0f) << "placed at the start viewpoint";

    StartGame();
    // 0.6 s outlasts the 0.5 s given to the rig, so the glide has ended and the position can be
    // compared almost exactly.
    StepFor(0.6f);

    EXPECT_NEAR(Z(camera), 0.0f, 1e-4f);
    EXPECT_EQ(camera->CurrentStep(), 0);
}

TEST_F(JourneyModeCameraTest, AnIndexOffTheRouteGoesToItsNearestEnd) {
    JourneyModeCamera* camera = MakeJourneyCameraRig(0.5f);
    World::Step();
    struct Case {
        int index;
        float z;
        int step;
    };
    // The cases share one camera, so each glide starts where the last one ended. Index 9 is held
    // to viewpoint 3 at z 30, -2 to viewpoint 0 at z 0, and 2 lies on the route and is taken as it
    // is.
    for (const Case& c : {Case{9, 30.0f, 3}, Case{-2, 0.0f, 0}, Case{2, 20.0f, 2}}) {
        SCOPED_TRACE(c.index);
        camera->CameraTransition(c.index);
        StepFor(0.6f);
        EXPECT_NEAR(Z(camera), c.z, 1e-4f);
        EXPECT_EQ(camera->CurrentStep(), c.step);
    }
    camera->CameraTransition(3);
    StepFor(0.6f);
    EXPECT_NEAR(Quaternion::Angle(camera->transform()->rotation(), Quaternion::Euler(Vector3(0, 90, 0))), 0.0f, 0.1f)
        << "the rotation follows the viewpoint's";
}

TEST_F(JourneyModeCameraTest, AGlideStartedDuringAnotherStartsWhereTheCameraIs) {
    JourneyModeCamera* camera = MakeJourneyCameraRig(1.0f);
    World::Step();
    // Two frames are far too few for a 1 s glide, so reaching z 0 shows an immediate move and
    // gives the next glide a known start.
    camera->Transition(0, true);
    World::StepFrames(2);
    ASSERT_NEAR(Z(camera), 0.0f, 1e-4f);

    camera->CameraTransition(3);
    StepFor(0.5f);
    // At constant speed, half of the 1 s glide from z 0 to z 30 would be z 15. The window from 5
    // to 25 leaves room for easing.
    const float midway = Z(camera);
    ASSERT_GT(midway, 5.0f);
    ASSERT_LT(midway, 25.0f);

    camera->CameraTransition(1);
    World::Step();
    EXPECT_NEAR(Z(camera), midway, 0.5f) << "no jump back to a viewpoint";
    float previous = Z(camera);
    bool steady = true;
    // 70 frames at 60 a second are about 1.17 s, enough for the 1 s glide. The way is at most 15
    // units, from z 25 to z 10, or about 0.25 a frame on average, so a step of a whole unit means
    // a jump.
    for (int frame = 0; frame < 70; ++frame) {
        World::Step();
        steady = steady && std::abs(Z(camera) - previous) < 1.0f;
        previous = Z(camera);
    }
    EXPECT_TRUE(steady) << "the old glide no longer pulls";
    EXPECT_NEAR(Z(camera), 10.0f, 1e-4f);
}

TEST_F(ObjectTransitionTest, WithNothingToWatchItStaysHidden) {
    ObjectTransitionListener* listener = MakeListener(0.5f);
    World::StepFrames(2);
    EXPECT_FLOAT_EQ(Y(listener), -4.0f) << "hidden from its first frames";
    // Six times the transition time, so a glide would show. A list that was empty from the outset
    // must not count as one whose last entity has died.
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Y(listener), -4.0f);
    EXPECT_FALSE(listener->IsShown());
}

TEST_F(ObjectTransitionTest, TheLastKillBringsItInAndThePathsUpdateAMomentAfterItArrives) {
    ObjectTransitionListener* listener = MakeListener(0.5f);
    Knight* guards[] = {Place<Knight>(ArmyType::Enemy, Vector3(2, 0, 5)), Place<Knight>(ArmyType::Enemy, Vector3(-2, 0, 5))};
    for (Knight* guard : guards) listener->AddEntity(guard);
    StepSeconds(1.0f);
    pathUpdates.clear();  // the hiding at the start has its own

    Kill(guards[0]);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Y(listener), -4.0f) << "one guard still stands";
    EXPECT_TRUE(pathUpdates.empty());

    Kill(guards[1]);
    // Checked before another frame runs, so the dead guard has to leave the list during the blow
    // itself.
    EXPECT_TRUE(listener->GetEntities().empty());
    float arrived = -1.0f;
    // Ends at the first path update, or after 300 frames without one, which the size check below
    // reports.
    for (int frame = 0; pathUpdates.empty() && frame < 300; ++frame) {
        World::Step();
        if (arrived < 0.0f && Y(listener) >= -1e-4f) arrived = Time::time();
    }
    ASSERT_EQ(pathUpdates.size(), 1u);
    ASSERT_GE(arrived, 0.0f);
    // The tweens of a sequence hand over from one frame to the next.
    EXPECT_GE(pathUpdates[0] - arrived, ObjectTransitionListener::PATH_UPDATE_DELAY - 1e-4f);
    EXPECT_LE(pathUpdates[0] - arrived, ObjectTransitionListener::PATH_UPDATE_DELAY + 3.5f / 60.0f);
    EXPECT_FLOAT_EQ(Y(listener), 0.0f);
    EXPECT_TRUE(listener->IsShown());
}

TEST_F(ObjectTransitionTest, AnImmediateTransitionUpdatesThePathsAfterTheDelayAlone) {
    // With a time of 0 and no entity added, the transition measured is the hiding at the start, so
    // the delay counts from the frame that reaches y -4.
    ObjectTransitionListener* listener = MakeListener(0.0f);
    float hidden = -1.0f;
    for (int frame = 0; pathUpdates.empty() && frame < 60; ++frame) {
        World::Step();
        if (hidden < 0.0f && Y(listener) <= -4.0f + 1e-4f) hidden = Time::time();
    }
    ASSERT_EQ(pathUpdates.size(), 1u) << "the start's hiding is immediate";
    ASSERT_GE(hidden, 0.0f);
    EXPECT_GE(pathUpdates[0] - hidden, ObjectTransitionListener::PATH_UPDATE_DELAY - 1e-4f);
    EXPECT_LE(pathUpdates[0] - hidden, ObjectTransitionListener::PATH_UPDATE_DELAY + 3.5f / 60.0f);
}

TEST_F(ObjectTransitionTest, AUnitBackInItsPoolLeavesTheWatchWithoutOpeningIt) {
    ObjectTransitionListener* listener = MakeListener(0.2f);
    Knight* pooled = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 8));
    ASSERT_NE(pooled, nullptr);
    listener->AddEntity(pooled);
    World::Step();

    // This empties the list just as a last kill would, but without a death; the listener has to
    // tell the two apart.
    pooled->ReturnToPool();
    StepSeconds(1.0f);

    EXPECT_TRUE(listener->GetEntities().empty());
    EXPECT_FLOAT_EQ(Y(listener), -4.0f);
    EXPECT_FALSE(listener->IsShown());
}
