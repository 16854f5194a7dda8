// The player's drawing on the first story level with the window's input: the
// hand's knight card clicked and a stroke dragged with the mouse, as SDL
// events read by the window's input source, draw what the same stroke made
// with scripted touches draws in the headless scenario
// (tests/battle/drawing/DrawingScenarioTest.cpp): the units at the same
// spacing, the same energy paid, one wave of the same size.

#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/WaveDrawCallback.h"
#include "core/events/GameEvents.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/StatsManager.h"
#include "ui/widgets/cards/UnitCard.h"

#include "tests/support/SdlTestEvents.h"
#include "tests/support/DrawingLevelHelpers.h"
#include "tests/support/StoryLevelTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/input/Input.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>
#include <engine/window/SdlInputSource.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Vantu;
using TestSupport::HandKnightCard;
using TestSupport::OnScreen;
using TestSupport::PathOf;
using Managers::DrawEnergyManager;

namespace {

/// What the strokes drew.
struct StrokeResult {
    std::vector<Vector3> drawn;
    std::vector<int> waves;
    float spent = 0.0f;
};

class WindowDragScenarioTest : public StoryLevelTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        ASSERT_TRUE(video.error().empty()) << video.error();
        std::string reason;
        sdlInput = SdlInputSource::Create(reason);
        ASSERT_NE(sdlInput, nullptr) << reason;
        StartStoryLevel(1, "Forest_01");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([] { return UI::HandCardsUI::Instance() != nullptr; }, 10));
        GameEvents::OnMortalEntityDrawnByPlayer = GameEvents::OnMortalEntityDrawnByPlayer +
            Handler<Entities::MortalEntity*>::Closure(
                1, [this](Entities::MortalEntity* unit) { result.drawn.push_back(unit->transform()->position()); },
                "test");
        GameEvents::OnPlayerDrawnWave = GameEvents::OnPlayerDrawnWave +
            Handler<WaveDrawCallback*>::Closure(2, [this](WaveDrawCallback* wave) { result.waves.push_back(wave->Count); },
                                                "test");
        *DrawEnergyManager::OnEnergyRemoved += Handler<ArmyType, float>::Closure(
            3, [this](ArmyType side, float count) { if (side == ArmyType::Player) result.spent += count; }, "test");
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        sdlInput.reset();
        StoryLevelTest::TearDown();
    }

    /// A screen point (origin bottom-left) as SDL's window pixel.
    static void PushMouse(bool down, Vector2 at) {
        TestSupport::PushMouseButton(down, static_cast<int>(std::lround(at.x)), TestSupport::SdlRow(at.y, Screen::height()));
    }
    static void PushMotion(Vector2 at) {
        TestSupport::PushMouseMotion(static_cast<int>(std::lround(at.x)), TestSupport::SdlRow(at.y, Screen::height()));
    }

    /// The stroke the headless scenario makes: down, `frames` equal world
    /// steps one a frame (each projected in its own frame), up, and the
    /// frame after the lift.
    static void Stroke(const Vector3& from, const Vector3& to, int frames, const std::function<void(Vector2)>& press,
                       const std::function<void(Vector2)>& move, const std::function<void()>& release) {
        press(OnScreen(from));
        World::Step();
        for (int i = 1; i <= frames; ++i) {
            move(OnScreen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
            World::Step();
        }
        release();
        World::StepFrames(2);
    }

    TestSupport::SdlDummyVideo video;
    std::unique_ptr<SdlInputSource> sdlInput;
    StrokeResult result;
};

TEST_F(WindowDragScenarioTest, AMouseStrokeDrawsWhatTheScriptedTouchStrokeDraws) {
    // The knight card, clicked with the mouse.
    Input::SetSource(sdlInput.get());
    UI::UnitCard* knights = HandKnightCard();
    ASSERT_NE(knights, nullptr);
    Vector2 card;
    ASSERT_TRUE(ScriptedInput::ElementCentre(PathOf(knights->transform()), card));
    PushMouse(true, card);
    World::Step();
    PushMouse(false, card);
    World::Step();
    ASSERT_EQ(UI::HandCardsUI::Instance()->GetSelectedCard(), knights);

    // The stroke of the headless scenario's first case, and what it asserts there.
    const float knightCost = Managers::StatsManager::GetStats(MortalEntityType::Knight, ArmyType::Player).EnergyCost;
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 0.0f);
    const Vector3 from(-7.0f, 0.0f, -21.0f);
    Vector2 last;
    Stroke(from, from + Vector3(5.0f, 0.0f, 0.0f), 20,
           [&](Vector2 at) { PushMouse(true, last = at); },
           [&](Vector2 at) { PushMotion(last = at); },
           [&] { PushMouse(false, last); });

    ASSERT_EQ(result.drawn.size(), 3u) << "at 0, 2 and 4 along a 5-unit stroke";
    for (std::size_t i = 0; i < result.drawn.size(); ++i) {
        EXPECT_NEAR(result.drawn[i].x, from.x + 2.0f * static_cast<float>(i), 0.3f) << i;
        EXPECT_NEAR(result.drawn[i].z, from.z, 0.3f) << i;
    }
    EXPECT_FLOAT_EQ(result.spent, 3 * knightCost);
    EXPECT_EQ(result.waves, std::vector<int>{3}) << "the release sends the stroke's one wave";
}

}  // namespace
