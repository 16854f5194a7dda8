/*
 * Breaks a neutral object that holds a tower and follows the tower from dormant child to fighting
 * building, once for each side. The object is built with the tower as a child that has its own
 * collider. Before the blow the tower must be disabled, without an army and unknown to the battle
 * sequence; after the blow and one more frame it must have all three. The last strikes prove its
 * new side by who can hurt it.
 */
#include "entities/neutral/NeutralTower.h"

#include "core/config/CastlesConfig.h"
#include "core/storage/StorageTypes.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Knight.h"

#include "tests/entities/neutral/NeutralTestWorld.h"
#include "tests/support/BattlefieldTowers.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace NeutralTests;

namespace {

class NeutralTowerTest : public NeutralWorldTest {
protected:
    void SetUp() override {
        NeutralWorldTest::SetUp();
        RegisterStorageTypes();
        _league = TestSupport::BattlefieldTowers::UseLeague(1000);
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        BattleSequence::SetInstance(&sequence);
    }

    void TearDown() override {
        // The battle sequence is reached through a global pointer to a member of this fixture, so
        // the pointer has to go before the fixture does.
        BattleSequence::ClearInstance(&sequence);
        NeutralWorldTest::TearDown();
    }

    /// A neutral object holding a tower, placed under `level` at `position`.
    NeutralTower* PlaceHolder(Transform* level, Vector3 position) {
        NeutralTower* holder = PlaceNeutral<NeutralTower>("NeutralTower", position, "", R"([{"name": "Tower",
            "layer": "Tower", "components": [{"type": "Tower"}, {"type": "BoxCollider", "size": [2, 2, 2]}]}])");
        if (holder != nullptr) holder->transform()->SetParent(level);
        return holder;
    }

    TestSupport::TowerBattleSequence sequence;
    std::unique_ptr<LeaderboardConfig> _league;
    std::unique_ptr<Configs::CastlesConfig> _castles;
};

TEST_F(NeutralTowerTest, ACapturedTowerStepsOutAndFightsForItsNewSideAtFullHealthYieldingNoBricks) {
    for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
        SCOPED_TRACE(ToString(side));
        const ArmyType otherSide = ArmyExtensions::GetOpponent(side);
        Transform* level = GameObject::Create("Level")->transform();
        // Both rounds share one world and the first tower stays in it, so the second is placed 12
        // units away from it.
        const Vector3 where(side == ArmyType::Player ? -6.0f : 6.0f, 0.0f, 10.0f);
        NeutralTower* holder = PlaceHolder(level, where);
        ASSERT_NE(holder, nullptr);
        Tower* tower = holder->HeldTower();
        ASSERT_NE(tower, nullptr);
        // A full frame passes before the checks, so the tower has had its chance to start by
        // itself and must not have taken it.
        World::Step();
        EXPECT_FALSE(tower->enabled()) << "dormant inside the object";
        EXPECT_EQ(tower->GetArmyController(), nullptr);
        EXPECT_EQ(std::count(sequence.towers.begin(), sequence.towers.end(), tower), 0)
            << "a dormant tower is no battle tower";

        Strike(holder, Place<Knight>(side, where + Vector3(0, 0, -3)), 150.0f);
        // The capture itself happens within the strike, but the tower joins the battle sequence on
        // its first frame, so a step is needed before the count can be 1.
        World::Step();

        EXPECT_EQ(holder->HeldTower(), nullptr);
        EXPECT_EQ(tower->transform()->parent(), level) << "in the object's place in the level";
        EXPECT_EQ(tower->transform()->position(), where);
        EXPECT_TRUE(tower->isActiveAndEnabled());
        EXPECT_TRUE(tower->BlockEarnBricks);
        EXPECT_EQ(tower->ArmyType, side);
        EXPECT_EQ(ListedCount(side, tower), 1);
        EXPECT_GT(tower->EntityData.MaxHitPoints(), 0.0f);
        EXPECT_FLOAT_EQ(tower->GetHitPoints(), tower->EntityData.MaxHitPoints());
        EXPECT_EQ(std::count(sequence.towers.begin(), sequence.towers.end(), tower), 1)
            << "listed as a battle tower on its first frame";
        const std::vector<Vector3> captures = TakenPositions<CaptureTowerParticles>();
        ASSERT_FALSE(captures.empty());
        // The effect from the first round may still be out in the second, so the last one listed
        // is compared, not the only one.
        EXPECT_EQ(captures.back(), where);

        // Full health is read before both blows: the first must leave it unchanged and the second
        // must take exactly 50.
        const float full = tower->GetHitPoints();
        Strike(tower, Place<Knight>(side, where + Vector3(0, 0, 3)), 50.0f);
        EXPECT_FLOAT_EQ(tower->GetHitPoints(), full) << "its own side does not hurt it";
        Strike(tower, Place<Knight>(otherSide, where + Vector3(0, 0, 3)), 50.0f);
        EXPECT_FLOAT_EQ(tower->GetHitPoints(), full - 50.0f) << "the other side's blows do";
    }
}

}  // namespace
