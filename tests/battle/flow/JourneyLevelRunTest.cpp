// The shipped journey mission played headless from its story level: the
// guards stand before the start, the camera moves up the route as each stage
// of huts falls, the roadmap follows every stage and the barrier's gate
// opens once the huts beside it are down.

#include "battle/flow/JourneyModeCamera.h"
#include "battle/flow/JourneyRoadmapUI.h"
#include "battle/flow/JourneySequence.h"
#include "battle/flow/ObjectTransitionListener.h"
#include "core/app/BattleSequence.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/Tower.h"
#include "entities/mortal/UnitsSpawnBuilding.h"

#include "tests/support/StoryLevelTest.h"

#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/VirtualCameraBase.h>
#include <engine/core/GameObject.h>
#include <engine/render/Camera.h>

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

// Has to name the story level whose scene is Journey_01, since the test passes both to
// StartStoryLevel.
constexpr int JOURNEY_STORY_LEVEL = 18;

using JourneyLevelRunTest = StoryLevelTest;

}  // namespace

TEST_F(JourneyLevelRunTest, TheMissionIsFoughtThroughItsThreeStages) {
    // The roadmap's count is static and would carry over from an earlier run, while the stage loop
    // expects exactly 1, 2 and 3.
    UI::JourneyRoadmapUI::Reset();
    StartStoryLevel(JOURNEY_STORY_LEVEL, "Journey_01");
    // A failed ASSERT inside a helper only returns from that helper, so the test has to check for
    // it and stop itself.
    if (HasFatalFailure()) return;
    auto* journey = dynamic_cast<Flow::JourneySequence*>(Flow::JourneySequence::Instance());
    ASSERT_NE(journey, nullptr);
    Flow::JourneyModeCamera* camera = Flow::JourneyModeCamera::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->VirtualCamera(), nullptr);
    // One frame lets the camera brain choose its active camera before it is compared.
    World::Step();
    const CameraBrain* brain = Camera::main()->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->activeCamera(), camera->VirtualCamera()) << "the rendering camera shows the journey's shot";
    ASSERT_EQ(journey->Stages().size(), 3u);
    ASSERT_EQ(journey->SpawnBuildings().size(), 5u);
    for (const auto& building : journey->SpawnBuildings()) {
        EXPECT_NE(std::find(journey->WaveOptions().begin(), journey->WaveOptions().end(), building->Settings),
                  journey->WaveOptions().end())
            << "every hut plays a journey wave option";
    }
    const Entities::ArmyController* enemy = Entities::ArmyExtensions::GetArmyController(ArmyType::Enemy);
    ASSERT_NE(enemy, nullptr);
    // A lower bound, because the army may hold more characters than the guards; with fewer, a
    // prespawn wave would be missing.
    EXPECT_GE(enemy->AllCharacters().size(), journey->PrespawnWaves().size()) << "the guards stand on the field";
    auto* gate = GameObject::Find("Field/Gate")->GetComponent<Flow::ObjectTransitionListener>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->IsShown());

    // The camera first has to travel from its start viewpoint to step 0. Felling huts before that
    // would mix the opening move with the first stage's.
    ASSERT_TRUE(StepUntil([camera] { return camera->CurrentStep() == 0; }, 120));
    Entities::Tower* playerTower = BattleSequence::Instance()->GetTowersByArmy(ArmyType::Player).front();
    for (std::size_t stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        // Held in a local of its own, so the loop doesn't ask the stage again while its huts are
        // falling.
        const auto buildings = journey->Stages()[stage].GetBuildings();
        ASSERT_FALSE(buildings.empty());
        for (const auto& building : buildings) {
            // The damage of one million is meant to fell a hut with a single blow, so the test
            // depends on the route's logic and not on balance values.
            Entities::AttackCommand blow(playerTower, 1.0f, 1.0e6f);
            building->Hit(blow);
            // Gives each fall time to take effect before the next blow or the stage's checks.
            World::StepFrames(30);
        }
        EXPECT_EQ(UI::JourneyRoadmapUI::ShownCount(), static_cast<int>(stage) + 1);
        // Step counts from zero while the number of roadmaps shown counts from one: after the
        // first stage they are 0 and 1, after the third 2 and 3.
        EXPECT_EQ(UI::JourneyRoadmapUI::LastShown().Step, static_cast<int>(stage));
        EXPECT_EQ(UI::JourneyRoadmapUI::LastShown().StepsCount, 3);
        // Each finished stage moves the camera one viewpoint on, from 0 to 1, 2 and 3, so three
        // stages need four viewpoints.
        EXPECT_EQ(camera->CurrentStep(), static_cast<int>(stage) + 1);
        // The gate is still closed after stage 0, opens with stage 1 and has to stay open through
        // stage 2.
        EXPECT_EQ(gate->IsShown(), stage >= 1) << "the gate opens with the barrier's huts";
        // Lets the camera finish its move before the next stage. After the last one, the position
        // check below relies on this wait.
        World::StepFrames(90);
    }
    const Vector3 last = camera->CameraSteps().back()->Position();
    // CurrentStep only tells which viewpoint is the target; the distance shows that the camera has
    // really arrived.
    EXPECT_LT((camera->transform()->position() - last).magnitude(), 0.01f) << "at the enemy tower's viewpoint";
    // Felling every hut must not end the game by itself, so no result has been recorded yet.
    EXPECT_EQ(Services::Game()->LastGameOverResult(), GameOverResult::None) << "the towers still decide the battle";
}
