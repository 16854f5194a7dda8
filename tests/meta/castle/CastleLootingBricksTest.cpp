/*
 * Checks how damage to towers turns into bricks and how bricks fill loot bars, before and during
 * the looting phase. Hits are raised as damage events, and the tests read the earned bricks, the
 * stage progress and the bar id back from the manager. Every 20 damage is worth one brick and ten
 * bricks fill a bar, so 200 damage is one bar at multiplier 1. The last test adds a model of the
 * reward screen, driven by both frames and the bar-passed event, to check that rows are paid once.
 */
#include "tests/meta/castle/CastleLootingWorld.h"

#include "core/events/GameEvents.h"
#include "core/events/VEvent.h"

#include <engine/core/Delegate.h>

#include <map>
#include <utility>

namespace Vantu::Testing {
namespace {

// The event handler is a plain function with no object to keep a count in, so the count lives here
// and SetUp zeroes it for each test.
int g_passed = 0;
void OnPassed() { ++g_passed; }

class CastleLootingBricks : public CastleLootingWorld {
protected:
    void SetUp() override {
        CastleLootingWorld::SetUp();
        // Its bars hold plain rewards only: no card pack is ever wanted.
        config->Rewards[PACK].TierForUnlock = 99;
        Start();
        g_passed = 0;
        // Adding to the current delegate keeps the handlers already on the event; assigning the
        // new handler alone would drop them.
        GameEvents::OnCastleLootingProgressPassed =
            GameEvents::OnCastleLootingProgressPassed + STATIC_HANDLER(OnPassed);
    }

    // Raises the event directly instead of damaging the entity, so one tower can take as many hits
    // of any size as a test needs.
    static void Hit(Entities::MortalEntity* entity, float damage) {
        Raise(GameEvents::OnMortalEntityDamageReceived, entity, damage);
    }
};

TEST_F(CastleLootingBricks, OnlyEnemyTowersOutsideTutorialsAndBeforeTheEndGiveBricks) {
    struct Case {
        const char* name;
        ArmyType side;
        bool tutorial;
        bool gameOver;
        float bricks;
    };
    // Each hit is 40 damage, so a tower that pays gives 40 / 20 = 2 bricks. Neutral towers pay
    // like enemy ones.
    const Case cases[] = {
        {"enemy tower", ArmyType::Enemy, false, false, 2.0f},
        {"neutral tower", ArmyType::Neutral, false, false, 2.0f},
        {"player tower", ArmyType::Player, false, false, 0.0f},
        {"tutorial level", ArmyType::Enemy, true, false, 0.0f},
        {"game over", ArmyType::Enemy, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        // Starts the earned bricks from zero, since each row compares the total and not a
        // difference.
        Manager::OnInit();
        locations.tutorial = c.tutorial;
        game.gameOver = c.gameOver;
        Hit(MakeTower(c.side), 40.0f);
        EXPECT_FLOAT_EQ(Manager::GetEarnedBricks(), c.bricks) << c.name;
    }
}

TEST_F(CastleLootingBricks, ACapturedTowerPaysOnlyOnTheLootingScreen) {
    Entities::Tower* tower = MakeTower(ArmyType::Enemy);
    tower->BlockEarnBricks = true;
    Hit(tower, 40.0f);
    EXPECT_FLOAT_EQ(Manager::GetEarnedBricks(), 0.0f);
    StartLooting();
    // The flag is still set, so the total of 2 comes from this hit alone.
    Hit(tower, 40.0f);
    EXPECT_FLOAT_EQ(Manager::GetEarnedBricks(), 2.0f);
}

TEST_F(CastleLootingBricks, TheLootingMultiplierAppliesOnlyOnceLootingStarted) {
    Entities::Tower* tower = MakeTower(ArmyType::Enemy);
    // Set before the looting, the multiplier has no effect on the first hit: 20 damage gives 1
    // brick. The second hit gives 1 * 3, for a total of 4. The stage shows 3 / 10 and not 4 / 10
    // because the looting began it anew.
    Manager::SetBricksMultiplier(3.0f);
    Hit(tower, 20.0f);
    EXPECT_FLOAT_EQ(Manager::GetEarnedBricks(), 1.0f);
    StartLooting();
    EXPECT_TRUE(Manager::IsCastleLootingInProgress());
    Hit(tower, 20.0f);
    EXPECT_FLOAT_EQ(Manager::GetEarnedBricks(), 4.0f);
    EXPECT_FLOAT_EQ(Manager::GetCurrentLootingStageProgress(), 0.3f) << "the stage starts empty at the looting";
    Raise(GameEvents::OnCastleLootingFinished, 0);
    EXPECT_FALSE(Manager::IsCastleLootingInProgress());
}

TEST_F(CastleLootingBricks, BeforeTheLootingAFullStageWrapsWithoutANewBar) {
    Entities::Tower* tower = MakeTower(ArmyType::Enemy);
    Hit(tower, 240.0f);  // 12 bricks
    // 12 bricks are 1.2 bars; the full bar is dropped and 0.2 stays.
    EXPECT_FLOAT_EQ(Manager::GetCurrentLootingStageProgress(), 0.2f);
    EXPECT_EQ(Manager::GetCurrentLootDataId(), 0);
    EXPECT_EQ(g_passed, 0);
}

TEST_F(CastleLootingBricks, AHitWorthSeveralBarsFillsOneBarPerHit) {
    Entities::Tower* tower = MakeTower(ArmyType::Enemy);
    StartLooting();
    Hit(tower, 600.0f);  // 30 bricks: three bars
    EXPECT_EQ(Manager::GetCurrentLootDataId(), 1);
    EXPECT_EQ(g_passed, 1);
    // 30 bricks are 3.0 bars and the hit uses up one, so 2.0 stays as progress above 1. The next
    // hit adds only 0.01 but releases the second bar.
    EXPECT_FLOAT_EQ(Manager::GetCurrentLootingStageProgress(), 2.0f);
    Hit(tower, 2.0f);
    EXPECT_EQ(Manager::GetCurrentLootDataId(), 2);
    EXPECT_EQ(Manager::GetLastLootingFilledBarsCount(), 2);
    EXPECT_EQ(GameStorage::Data().CurrentLootingDataId, 2);
}

// The screen's reward rows as they pay out: rebuilt whenever the manager's
// bar changes, a row paid when the fill passes its point, and every row of
// the bar on display paid when a bar is reported full.
struct BarRows {
    Configs::CastleLootBarData shown;
    // Zero means no bar has been shown yet; the first bar gets serial 1.
    int barSerial = 0;
    std::vector<bool> paid;
    std::map<std::pair<int, int>, int> grants;  // (bar, row) -> times paid

    // The bar is refreshed before paying, so the progress is measured against the rows it belongs
    // to. Bars are compared by content, so two equal bars in a row would count as one; the bars of
    // the test below all differ.
    void Frame() {
        const Configs::CastleLootBarData& current = Manager::GetCurrentLootBarData();
        if (barSerial == 0 || !SameRewards(current, shown)) {
            shown = current;
            ++barSerial;
            paid.assign(shown.BarRewards.size(), false);
        }
        Pay(Manager::GetCurrentLootingStageProgress());
    }
    void Pay(float progress) {
        for (std::size_t i = 0; i < paid.size(); ++i) {
            // A row is due once the progress is strictly beyond its point, and its flag keeps
            // later calls from paying it again.
            if (!paid[i] && shown.BarRewards[i].Percentage < progress) {
                paid[i] = true;
                ++grants[{barSerial, static_cast<int>(i)}];
            }
        }
    }
    static bool SameRewards(const Configs::CastleLootBarData& a, const Configs::CastleLootBarData& b) {
        if (a.BarRewards.size() != b.BarRewards.size()) return false;
        for (std::size_t i = 0; i < a.BarRewards.size(); ++i) {
            if (a.BarRewards[i].RewardId.Id != b.BarRewards[i].RewardId.Id ||
                a.BarRewards[i].Percentage != b.BarRewards[i].Percentage) {
                return false;
            }
        }
        return true;
    }
    using Manager = Managers::CastleLootingManager;
};

BarRows* g_rows = nullptr;
// Pays the rows of the bar on display. Until the next Frame that is still the bar just filled,
// even if the manager has moved on.
void OnRowsPassed() { g_rows->Pay(1.0f); }

TEST_F(CastleLootingBricks, EveryRewardOfEveryBarIsPaidOnceWhenOneHitFillsSeveralBars) {
    config->TutorialLootDatas = {MakeBar({{0.2f, COINS}, {0.6f, BRICKS}}), MakeBar({{0.3f, BRICKS}}),
                                 MakeBar({{0.4f, COINS}}), MakeBar({{0.5f, BRICKS}, {0.8f, COINS}})};
    BarRows rows;
    g_rows = &rows;
    GameEvents::OnCastleLootingProgressPassed =
        GameEvents::OnCastleLootingProgressPassed + STATIC_HANDLER(OnRowsPassed);
    Entities::Tower* tower = MakeTower(ArmyType::Enemy);
    StartLooting();
    rows.Frame();
    // The 3.0 bars release one bar here and one on each of the next two small hits. The fourth bar
    // then holds 0.02, and 0.04 after the loop.
    Hit(tower, 600.0f);  // three bars at once
    for (int frame = 0; frame < 4; ++frame) {
        rows.Frame();
        Hit(tower, 2.0f);
    }
    Hit(tower, 200.0f);  // fills the last one
    rows.Frame();
    // The handler reaches a local object through g_rows, so it must leave the event before the
    // pointer is cleared and the object goes away.
    GameEvents::OnCastleLootingProgressPassed =
        GameEvents::OnCastleLootingProgressPassed - STATIC_HANDLER(OnRowsPassed);
    g_rows = nullptr;

    EXPECT_EQ(g_passed, 4);
    // Bars count from 1 and rows from 0. The final Frame shows a fifth bar at 0.04, too little to
    // pay a row, so the map ends at bar 4.
    const std::map<std::pair<int, int>, int> expected{{{1, 0}, 1}, {{1, 1}, 1}, {{2, 0}, 1},
                                                      {{3, 0}, 1}, {{4, 0}, 1}, {{4, 1}, 1}};
    EXPECT_EQ(rows.grants, expected);
}

}  // namespace
}  // namespace Vantu::Testing
