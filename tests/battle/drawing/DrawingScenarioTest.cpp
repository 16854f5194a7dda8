// The player's drawing in a whole headless battle on the first story level,
// driven by scripted touches through the engine's input as a finger would:
// the hand's card tapped, strokes pressed and dragged on the player's ground
// (world points projected through the main camera), units spawned along the
// stroke paying their cost, the wave sent when energy runs out, and a battle
// won by drawing alone.

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/WaveDrawCallback.h"
#include "battle/frontline/FrontLine.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/mortal/Tower.h"
#include "entities/units/StatsManager.h"
#include "ui/widgets/cards/UnitCard.h"

#include "tests/support/DrawingLevelHelpers.h"
#include "tests/support/StoryLevelTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/render/Camera.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;
using TestSupport::HandKnightCard;
using TestSupport::OnScreen;
using TestSupport::PathOf;
using Managers::DrawEnergyManager;

namespace {

class DrawingScenarioTest : public StoryLevelTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        StartStoryLevel(1, "Forest_01");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([] { return UI::HandCardsUI::Instance() != nullptr; }, 10));
        knightCost = Managers::StatsManager::GetStats(MortalEntityType::Knight, ArmyType::Player).EnergyCost;
        ASSERT_GT(knightCost, 0.0f);
        Record();
        SelectKnights();
    }

    void Record() {
        GameEvents::OnMortalEntityDrawnByPlayer = GameEvents::OnMortalEntityDrawnByPlayer +
            Handler<Entities::MortalEntity*>::Closure(
                1, [this](Entities::MortalEntity* unit) { drawn.push_back(unit->transform()->position()); }, "test");
        GameEvents::OnPlayerDrawnWave = GameEvents::OnPlayerDrawnWave +
            Handler<WaveDrawCallback*>::Closure(
                2, [this](WaveDrawCallback* wave) { waves.push_back(*wave); }, "test");
        GameEvents::OnTowerCapturedByPlayer = GameEvents::OnTowerCapturedByPlayer +
            Handler<Entities::Tower*>::Closure(3, [this](Entities::Tower*) { ++towersCaptured; }, "test");
        *DrawEnergyManager::OnEnergyRemoved +=
            Handler<ArmyType, float>::Closure(4, [this](ArmyType side, float count) {
                if (side == ArmyType::Player) spent += count;
            }, "test");
        GameEvents::OnPlayerTryDrawButHaveNoEnergy =
            GameEvents::OnPlayerTryDrawButHaveNoEnergy + Handler<>::Closure(5, [this] { ++noEnergyFrames; }, "test");
    }

    /// The hand's knight card, tapped as a finger would.
    void SelectKnights() {
        UI::UnitCard* knights = HandKnightCard();
        ASSERT_NE(knights, nullptr) << "the card selection put the knights in the hand";
        ASSERT_TRUE(input.TapElement(PathOf(knights->transform())));
        ASSERT_EQ(UI::HandCardsUI::Instance()->GetSelectedCard(), knights);
    }

    /// Finger 0 down at a point of the field.
    void PressAt(const Vector3& at) {
        finger = at;
        input.Press(0, OnScreen(at));
        World::Step();
    }
    /// The finger moved in equal world steps to `to`, one a frame; each
    /// point is projected in its own frame.
    void MoveTo(const Vector3& to, int frames) {
        const Vector3 from = finger;
        for (int i = 1; i <= frames; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
            input.Move(0, OnScreen(finger));
            World::Step();
        }
    }
    void Lift() {
        input.Release(0);
        // The lifted touch is still listed in its frame; the release is told in the next.
        World::StepFrames(2);
    }
    void Stroke(const Vector3& from, const Vector3& to, int frames) {
        PressAt(from);
        MoveTo(to, frames);
        Lift();
    }

    ScriptedInput input;
    float knightCost = 0.0f;
    Vector3 finger;
    std::vector<Vector3> drawn;
    std::vector<WaveDrawCallback> waves;
    int towersCaptured = 0;
    int noEnergyFrames = 0;
    float spent = 0.0f;
};

TEST_F(DrawingScenarioTest, AStrokeOnThePlayersGroundSpawnsKnightsAtTheSpacingAndPaysForEach) {
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 0.0f);
    const Vector3 from(-7.0f, 0.0f, -21.0f);
    Stroke(from, from + Vector3(5.0f, 0.0f, 0.0f), 20);

    ASSERT_EQ(drawn.size(), 3u) << "at 0, 2 and 4 along a 5-unit stroke";
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i].x, from.x + 2.0f * static_cast<float>(i), 0.3f) << i;
        EXPECT_NEAR(drawn[i].z, from.z, 0.3f) << i;
    }
    EXPECT_FLOAT_EQ(spent, 3 * knightCost);
    ASSERT_EQ(waves.size(), 1u) << "the release sends the stroke's one wave";
    EXPECT_EQ(waves[0].MortalEntityType, MortalEntityType::Knight);
    EXPECT_EQ(waves[0].Count, 3);
}

// A finger that lands on the card chooses it, but the touch began on the UI:
// slid onto the field and held there, it draws nothing and spends nothing.
TEST_F(DrawingScenarioTest, APressThatBeganOnTheCardNeverDrawsAlsoWhenDraggedOntoTheField) {
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 0.0f);
    Vector2 card;
    ASSERT_TRUE(ScriptedInput::ElementCentre(PathOf(HandKnightCard()->transform()), card));
    input.Press(0, card);
    World::Step();
    const Vector3 field(-3.0f, 0.0f, -21.0f);
    for (int i = 1; i <= 10; ++i) {
        input.Move(0, card + (OnScreen(field) - card) * (static_cast<float>(i) / 10.0f));
        World::Step();
    }
    finger = field;
    MoveTo(field + Vector3(6.0f, 0.0f, 0.0f), 12);
    Lift();
    EXPECT_EQ(UI::HandCardsUI::Instance()->GetSelectedCard(), HandKnightCard());
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(waves.empty());
    EXPECT_EQ(spent, 0.0f);

    // The next press on the field draws.
    Stroke(field, field + Vector3(1.0f, 0.0f, 0.0f), 4);
    EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(DrawingScenarioTest, RunningOutOfEnergyMidStrokeSendsTheWaveSoFarAndTheSamePressStartsANewOne) {
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 2.5f * knightCost, 0.0f);
    const Vector3 from(-8.0f, 0.0f, -22.0f);
    PressAt(from);
    MoveTo(from + Vector3(8.0f, 0.0f, 0.0f), 16);

    // Still pressed: the two knights paid for are one wave, sent already.
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].Count, 2);
    EXPECT_FLOAT_EQ(spent, 2 * knightCost);
    EXPECT_GT(noEnergyFrames, 0);
    EXPECT_GE(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 0.0f);

    // Energy again under the same finger: the stroke goes on as a new wave.
    DrawEnergyManager::AddEnergy(ArmyType::Player, 3 * knightCost, false);
    MoveTo(finger + Vector3(0.0f, 0.0f, 3.0f), 6);
    Lift();
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_GE(waves[1].Count, 1);
    EXPECT_EQ(static_cast<int>(drawn.size()), 2 + waves[1].Count);
    EXPECT_FLOAT_EQ(spent, static_cast<float>(drawn.size()) * knightCost);
}

// A player who draws sensibly wins: a stroke of four knights across one gap
// of the ridge or the other whenever the energy pays for it, nothing else.
TEST_F(DrawingScenarioTest, TheBattleIsWonByDrawingAlone) {
    int strokes = 0;
    for (int frame = 0; frame < 60 * 150 && !Services::Game()->IsBattleOver(); ++frame) {
        if (DrawEnergyManager::GetCurrentEnergy(ArmyType::Player) < 4 * knightCost) {
            World::Step();
            continue;
        }
        const Vector3 from(strokes % 2 == 0 ? -7.5f : 0.5f, 0.0f, -21.0f);
        Stroke(from, from + Vector3(7.0f, 0.0f, 0.0f), 14);
        ++strokes;
    }
    ASSERT_TRUE(Services::Game()->IsBattleOver());
    EXPECT_TRUE(Services::Game()->IsVictory());
    EXPECT_GE(towersCaptured, 1) << "the knights walked to the enemy's tower and took it";
    EXPECT_EQ(drawn.size(), static_cast<size_t>(4 * strokes));
}

// The level is not won for nothing: the bot's waves take the player's tower
// from a player who draws nothing, or only the opening stroke.
TEST_F(DrawingScenarioTest, TheBotWinsAgainstAPlayerWhoStopsDrawing) {
    const Vector3 from(-3.5f, 0.0f, -21.0f);
    Stroke(from, from + Vector3(7.0f, 0.0f, 0.0f), 14);
    const size_t opening = drawn.size();
    EXPECT_GE(opening, 3u);
    EXPECT_TRUE(StepUntil([] { return Services::Game()->IsBattleOver(); }, 60 * 150));
    EXPECT_FALSE(Services::Game()->IsVictory());
    EXPECT_EQ(drawn.size(), opening);
}

}  // namespace
