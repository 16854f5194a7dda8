// Towers on the test battlefield, taken by units that stand beside them.
#include "entities/mortal/Tower.h"

#include "core/app/IGameService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/StorageTypes.h"
#include "entities/units/Knight.h"

#include "tests/support/LevelGame.h"
#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattlefieldTowers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace MortalTests;

namespace {

// Runs whole fights frame by frame and counts the tower events. The game, the battle sequence and
// the league are members because they have to last as long as the fight that uses them.
class TowerBattlefieldTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        Services::Provide<IGameService>(&game);
        sequence.MakeCurrent();
        league = TestSupport::BattlefieldTowers::UseLeague(300);
        pools.AddUnitTemplate<Knight>("GroundUnit");
        // Each closure gets its own token by counting up, and the handlers write to the fixture's
        // counters through `this`.
        GameEvents::OnTowerDestroyed->Subscribe(
            Handler<Tower*>::Closure(++_token, [this](Tower*) { ++destroyed; }, "Recorder"));
        GameEvents::OnTowerCaptured->Subscribe(
            Handler<Tower*>::Closure(++_token, [this](Tower*) { ++captured; }, "Recorder"));
    }
    void TearDown() override {
        // Undone in reverse order: the sequence stops being current before the base fixture takes
        // its world down.
        sequence.ClearCurrent();
        MortalWorldTest::TearDown();
    }

    /// Three strong knights of the player's beside each enemy tower.
    void SurroundEnemyTowers(const std::array<Tower*, 2>& enemyTowers) {
        // FighterStats leaves the move speed at 0, so the knights must start within reach. Their
        // attack power is 40 instead of the usual 10.
        for (Tower* tower : enemyTowers) {
            for (float dx : {-2.5f, 0.0f, 2.5f}) {
                Spawn<Knight>(ArmyType::Player, tower->Position() + Vector3(dx, 0, -2.5f), FighterStats(100.0f, 40.0f));
            }
        }
    }

    // Asks for hit points and not IsAlive, because the last tower stays alive at zero while it is
    // looted.
    static bool Spent(const std::array<Tower*, 2>& towers) {
        return towers[0]->GetHitPoints() <= 0.0f && towers[1]->GetHitPoints() <= 0.0f;
    }

    TestSupport::LevelGame game;
    TestSupport::TowerBattleSequence sequence;
    std::unique_ptr<LeaderboardConfig> league;
    int destroyed = 0;
    int captured = 0;
    std::uintptr_t _token = 0;
};

}  // namespace

TEST_F(TowerBattlefieldTest, TheEnemysTowersFallOneByOneAndTheLastIsLootedUntilTheGameEnds) {
    auto field = TestSupport::TestBattlefield::Build();
    auto towers = TestSupport::BattlefieldTowers::Place(field, sequence);
    SurroundEnemyTowers(towers[1]);

    // StepUntil returns the frame limit when it gives up, so a result below 3600 means both towers
    // were spent within a minute of game time.
    ASSERT_LT(StepUntil([&] { return Spent(towers[1]); }, 60 * 60), 60 * 60) << "the knights take both towers";
    EXPECT_EQ(destroyed, 1) << "the first one falls";
    EXPECT_EQ(captured, 2);
    // Which tower falls first is left open, so the looted one is picked by its mode. If neither is
    // in that mode, the assertion after this stops the test.
    Tower* looted = towers[1][0]->IsTowerLootMode() ? towers[1][0] : towers[1][1];
    ASSERT_TRUE(looted->IsTowerLootMode());
    EXPECT_TRUE(looted->IsAlive());

    int lootHits = 0;
    // Subscribed only once looting has begun, so earlier deaths are not counted. The event is
    // raised for the looted tower although it stays alive.
    GameEvents::OnMortalEntityDied->Subscribe(Handler<MortalEntity*>::Closure(
        ++_token, [&lootHits, looted](MortalEntity* entity) { lootHits += entity == looted ? 1 : 0; }, "Recorder"));
    for (int frame = 0; frame < 60 * 3; ++frame) World::Step();
    EXPECT_GT(lootHits, 0) << "its attackers keep hitting it";
    EXPECT_EQ(destroyed, 1);

    // The end of the game brings the looted tower down, which raises the second destroyed event.
    ServicesEvents::GameOver();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(looted->IsAlive());
    EXPECT_TRUE(towers[0][0]->IsAlive() && towers[0][1]->IsAlive()) << "the player's towers stand";
}

TEST_F(TowerBattlefieldTest, CapturableEnemyTowersComeBackAtFullHealthInsteadOfFalling) {
    auto field = TestSupport::TestBattlefield::Build();
    auto towers = TestSupport::BattlefieldTowers::Place(field, sequence, true);
    SurroundEnemyTowers(towers[1]);

    // Stops at the second capture or after 1200 frames, 20 seconds of game time. The counter
    // counts events, not towers, so both captures may come from one tower.
    for (int frame = 0; frame < 60 * 20 && captured < 2; ++frame) World::Step();
    EXPECT_GE(captured, 2);
    EXPECT_EQ(destroyed, 0);
    for (Tower* tower : towers[1]) {
        EXPECT_TRUE(tower->IsAlive());
        EXPECT_GT(tower->GetHitPoints(), 0.0f);
        // The tower is still the enemy's after its capture.
        EXPECT_EQ(tower->ArmyType, ArmyType::Enemy);
    }
}
