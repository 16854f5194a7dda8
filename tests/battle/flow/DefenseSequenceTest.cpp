// The defense level: the player's units hold at markers on their spawn
// points, the level is won by holding out its time, lost with the last
// player tower, and never speeds up.
#include "battle/flow/DefenseSequence.h"

#include "core/managers/DrawEnergyManager.h"
#include "entities/mortal/Tower.h"
#include "entities/neutral/NeutralTypes.h"
#include "entities/neutral/NullEntity.h"

#include "tests/battle/flow/BattleFlowWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FlowTests;

namespace {

class DefenseSequenceTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        Entities::RegisterNeutralTypes();
        pools.AddTemplate<Entities::NullEntity>();
        Managers::LevelsManager::SetLoadedSceneType(LevelType::Defense);
        sequence = MakeSequence<Flow::DefenseSequence>("DefenseSequence");
    }

    int TakenMarkers() const { return pools.PoolOf<Entities::NullEntity>()->TakenCount(); }

    Flow::DefenseSequence* sequence = nullptr;
};

}  // namespace

TEST_F(DefenseSequenceTest, APlayerUnitHoldsAtAMarkerOnItsSpawnPointReleasedAtItsDeath) {
    Tower* playerTower = MakeTower(ArmyType::Player, Vector3(0, 0, -20));
    MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
    Knight* unit = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, -5));
    Entities::NullEntity* marker = sequence->BaseMarkerOf(unit);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(TakenMarkers(), 1);

    // Where it was made is not yet where it stands: the spawn puts it in place within the frame.
    unit->transform()->SetPosition(Vector3(3, 0, -4));
    World::Step();
    EXPECT_EQ(marker->Position(), Vector3(3, 0, -4));
    unit->transform()->SetPosition(Vector3(3, 0, 6));
    World::Step();
    EXPECT_EQ(marker->Position(), Vector3(3, 0, -4)) << "the marker stays at the spawn point";

    MortalEntity* target = nullptr;
    ASSERT_TRUE(sequence->TryGetNearTarget(unit, target));
    EXPECT_EQ(target, marker);
    Knight* enemy = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 5));
    ASSERT_TRUE(sequence->TryGetNearTarget(enemy, target));
    EXPECT_EQ(target, playerTower) << "the enemy marches as in a battle";
    EXPECT_EQ(sequence->BaseMarkersCount(), 1) << "only player units have markers";

    unit->Hit(1.0e6f);
    EXPECT_EQ(sequence->BaseMarkerOf(unit), nullptr);
    EXPECT_EQ(sequence->BaseMarkersCount(), 0);
    EXPECT_EQ(TakenMarkers(), 0);

    // A placed unit never came through the factory: it has no place to hold.
    Knight* placed = Place<Knight>(ArmyType::Player, Vector3(0, 0, -8));
    EXPECT_FALSE(sequence->TryGetNearTarget(placed, target));
}

TEST_F(DefenseSequenceTest, HoldingOutItsTimeOfGameTimeWinsKillsTheOtherSidesAndNeverSpeedsUp) {
    levels->DefenceLevelDuration = 60;
    game.level = _gameConfig->StartTimeScaleLevel;
    // The player can afford nothing and has no unit: a battle would double its speed.
    Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = 10.0f;
    Managers::InventoryManager::GetPlayerHandUnits() = {MortalEntityType::Knight};
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 5.0f, 0.0f);
    Tower* playerTower = MakeTower(ArmyType::Player, Vector3(0, 0, -20));
    Tower* enemyTower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 10));
    Knight* neutral = Place<Knight>(ArmyType::Neutral, Vector3(8, 0, 0));
    StartGame();

    StepSeconds(59.5f);
    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(enemyTower->IsAlive()) << "standing enemy towers do not end a defense";
    StepSeconds(1.0f);

    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Victory"}));
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_FALSE(neutral->IsAlive());
    EXPECT_TRUE(playerTower->IsAlive());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(events.speedChanges.empty());
    EXPECT_TRUE(events.energyOver.empty());
}

TEST_F(DefenseSequenceTest, OnlyThePlayersTowersCountAndALossStopsTheTimer) {
    levels->DefenceLevelDuration = 5;
    Tower* west = MakeTower(ArmyType::Player, Vector3(-10, 0, -20));
    Tower* east = MakeTower(ArmyType::Player, Vector3(10, 0, -20));
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Enemy)) << "no enemy tower, yet the enemy holds on";
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Neutral));
    StartGame();
    StepSeconds(1.0f);

    west->EntityData.CurrentHitPoints = 0.0f;
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Player));
    east->EntityData.CurrentHitPoints = 0.0f;
    EXPECT_FALSE(sequence->HasTowersAliveByArmy(ArmyType::Player));
    // The game service's end check: the last player tower lost is a defeat.
    game.BattleOver(false);
    game.Defeat();
    StepSeconds(6.0f);

    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(false)", "Defeat"}));
    EXPECT_EQ(game.result, GameOverResult::Defeat);
}
