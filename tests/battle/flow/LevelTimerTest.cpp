/*
 * Tests the countdown behind timed levels and the bonus and defense sequences that win by lasting
 * to its end. The fixture records tick and end events; a test starts the countdown by hand, raises
 * a tick itself or lets a sequence run, then steps the world and compares what was recorded. The
 * bonus sequence reacts to the level timer's ticks, while the defense sequence runs a timer of its
 * own, shown on a bar. Both report their result through calls on the game service, which the tests
 * read back in order.
 */
#include "battle/flow/LevelTimer.h"

#include "battle/flow/BonusSequence.h"
#include "battle/flow/DefenseSequence.h"
#include "battle/screens/BattleScreenTypes.h"
#include "battle/screens/DefenseLevelUI.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/widgets/fills/UIFillImage.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/support/BattleSceneFake.h"

#include <gtest/gtest.h>

using namespace FlowTests;

namespace {

class LevelTimerTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        // The defense tests build their bar from text that names its component types, so the types
        // are registered before a test body runs.
        UI::RegisterWidgetTypes();
        UI::RegisterBattleScreenTypes();
        Services::Provide<ISceneService>(&scenes);
        GameEvents::OnLevelTimerTick->Subscribe(
            Handler<int>::Closure(20, [this](int time) { ticks.push_back(time); }, "Recorder"));
        GameEvents::OnLevelTimerEnded->Subscribe(Handler<>::Closure(21, [this]() { ++ended; }, "Recorder"));
    }

    /// The timer the level sequence carries.
    Flow::LevelTimer* Timer(Component* sequence) { return sequence->GetComponent<Flow::LevelTimer>(); }

    // The services are given the address of this fake, so it is a fixture member and outlives the
    // test body.
    TestSupport::BattleSceneFake scenes{true};
    std::vector<int> ticks;
    int ended = 0;
};

/// A defense bar as its template lays it out: the panel, and the fill inside it.
const char* const DEFENSE_BAR = R"({"name": "DefenseLevelUI", "components": [
    {"type": "DefenseLevelUI", "_timerPanel": {"ref": "TimerPanel", "type": "GameObject"},
     "_timerBar": {"ref": "TimerPanel/Fill", "type": "UIFillImage"}}],
  "children": [{"name": "TimerPanel", "components": [], "children": [
    {"name": "Fill", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 1}, {"type": "UIFillImage"}]}]}]})";

}  // namespace

TEST_F(LevelTimerTest, TheCountdownTicksEachScaledSecondAndEndsAtZero) {
    Flow::LevelTimer* timer = Timer(MakeSequence());
    ASSERT_NE(timer, nullptr);
    Time::SetTimeScale(2.0f);

    // Starting sends no tick. After one second 2.4 are left and 2 is sent, after two 1.4 are left
    // and 1 is sent; stepping 2.95 stops just short of the third.
    timer->StartTimer(3.4f);
    StepSeconds(2.95f);
    EXPECT_EQ(ticks, (std::vector<int>{2, 1}));
    EXPECT_EQ(ended, 0);
    // This runs far past the end, so a repeated zero tick or a second end event would show up in
    // the lists.
    StepSeconds(3.0f);

    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(LevelTimerTest, TheBattleOverStopsTheCountdown) {
    Flow::LevelTimer* timer = Timer(MakeSequence());
    timer->StartTimer(5.0f);
    StepSeconds(1.5f);

    // The first 1.5 seconds hold one tick. The battle's end drops the rest of the countdown,
    // including the end event, so nothing can take it for a timeout.
    ServicesEvents::BattleOver();
    StepSeconds(5.0f);

    EXPECT_EQ(ticks, std::vector<int>{4});
    EXPECT_EQ(ended, 0);
}

// The level timer part starts the countdown; the game's start alone does not.
TEST_F(LevelTimerTest, TheGamesStartAloneStartsNoCountdown) {
    game.level = 3;
    levels->DefaultLevelDuration = 120;
    Flow::LevelTimer* timer = Timer(MakeSequence());
    EXPECT_EQ(Flow::LevelTimer::Current(), timer);

    StartGame();
    // Two seconds would be enough for ticks had the start set the countdown running, so the empty
    // list means something.
    StepSeconds(2.0f);

    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(ticks.empty());
}

TEST_F(LevelTimerTest, TheBonusLevelSendsUnitsToTheNearestLivingChestAndWinsAtTheEnd) {
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Bonus);
    auto* sequence = MakeSequence<Flow::BonusSequence>("BonusSequence", "");
    EXPECT_EQ(BonusSequence::Instance(), static_cast<IBonusSequence*>(sequence));
    auto* near = Place<Entities::CoinsChestObstacle>(ArmyType::Neutral, Vector3(0, 0, 3));
    auto* far = Place<Entities::CoinsChestObstacle>(ArmyType::Neutral, Vector3(0, 0, 8));
    // The far chest goes in first, so choosing the near one proves that distance decides and not
    // the order of registration. Registering the near one twice still leaves two chests.
    sequence->RegisterCoinsChest(far);
    sequence->RegisterCoinsChest(near);
    sequence->RegisterCoinsChest(near);
    Knight* knight = Place<Knight>(ArmyType::Player, Vector3::zero());
    EXPECT_EQ(sequence->CoinsChests().size(), 2u);

    MortalEntity* target = nullptr;
    EXPECT_TRUE(sequence->TryGetNearTarget(knight, target));
    EXPECT_EQ(target, near);
    // Life is checked when the target is asked for, so the same list now yields the far chest. The
    // next call also covers the overload that takes a position instead of a unit.
    near->EntityData.IsAlive = false;
    EXPECT_TRUE(sequence->TryGetNearTarget(Vector3::zero(), target));
    EXPECT_EQ(target, far);

    // A tick of zero ends the level. A second one must not report the result again, or the calls
    // would hold two pairs.
    Raise(GameEvents::OnLevelTimerTick, 0);
    Raise(GameEvents::OnLevelTimerTick, 0);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Victory"}));
}

TEST_F(LevelTimerTest, TheDefenseTimerRunsOnItsBarFromTheStartAndWinsWhenItRunsOut) {
    TimerPanelsUI ui;
    ui.defense = FromText<UI::DefenseLevelUI>(DEFENSE_BAR, "DefenseLevelUI");
    ASSERT_NE(ui.defense, nullptr);
    Services::Provide<IUIController>(&ui);
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Defense);
    levels->DefenceLevelDuration = 4;
    auto* sequence = MakeSequence<Flow::DefenseSequence>("DefenseSequence");
    Knight* player = Place<Knight>(ArmyType::Player, Vector3(0, 0, -2));
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 2));
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Enemy));  // only the player's towers count
    EXPECT_FALSE(sequence->HasTowersAliveByArmy(ArmyType::Player));
    ui.defense->Show(false);
    EXPECT_FALSE(ui.defense->IsTimerPanelShowed()) << "a showing starts with the bar hidden";
    auto* fill = ui.defense->GetComponentInChildren<UI::UIFillImage>(true);
    Time::SetTimeScale(2.0f);

    StartGame();
    World::Step();
    EXPECT_TRUE(ui.defense->IsTimerPanelShowed());
    // The level timer does not run here: its end changes nothing.
    Raise(GameEvents::OnLevelTimerTick, 0);
    // 1.9 of 4 seconds is 0.475 gone and 0.525 left, both within 0.05 of a half. At a time scale
    // of 2 a bar on unscaled time would have seen 0.95 seconds, about a quarter, and fail.
    StepSeconds(1.9f);  // of game time: the bar follows the time scale
    EXPECT_TRUE(game.calls.empty());
    EXPECT_NEAR(fill->GetFillAmount(), 0.5f, 0.05f);
    // Brings the total to 4.1 seconds, just past the duration of 4.
    StepSeconds(2.2f);

    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Victory"}));
    EXPECT_FALSE(ui.defense->IsTimerPanelShowed());
    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(enemy->IsAlive());
    // The panels live on this test's stack, so the service is cleared before they go.
    Services::Provide<IUIController>(nullptr);
}

TEST_F(LevelTimerTest, ADefenseLostBeforeTheEndStopsItsTimerWithoutAResult) {
    TimerPanelsUI ui;
    ui.defense = FromText<UI::DefenseLevelUI>(DEFENSE_BAR, "DefenseLevelUI");
    Services::Provide<IUIController>(&ui);
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Defense);
    levels->DefenceLevelDuration = 2;
    MakeSequence<Flow::DefenseSequence>("DefenseSequence");
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 2));
    auto* fill = ui.defense->GetComponentInChildren<UI::UIFillImage>(true);
    StartGame();
    StepSeconds(1.0f);

    game.BattleOver(false);
    World::Step();
    const float stopped = fill->GetFillAmount();
    // The BattleOver made by the test was recorded too. With it removed, an entry found later can
    // come from the sequence alone.
    game.calls.clear();
    // One second before and two after make three, past the duration of 2, so a timer still running
    // would have declared a victory by now.
    StepSeconds(2.0f);

    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), stopped) << "the timer stopped with the battle";
    Services::Provide<IUIController>(nullptr);
}
