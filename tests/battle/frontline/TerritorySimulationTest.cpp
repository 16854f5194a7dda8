#include "battle/frontline/FrontGroupUnit.h"
#include "battle/frontline/FrontLine.h"
#include "battle/frontline/FrontUnit.h"
#include "core/events/ServicesEvents.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/StatsManager.h"
#include "entities/units/UnitsStatsTypes.h"

#include "tests/entities/framework/BattleEntityFixture.h"
#include "tests/support/FrontLineWorld.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vantu;
using namespace Vantu::Entities;
using namespace Vantu::Frontline;
using FrameworkTests::ProbeKnight;
using FrameworkTests::ProbeTower;
using TestSupport::FrontLineWorld;

namespace {

constexpr float STEP = 0.1f;

/// A 20 x 20 front line (points 20/19 apart) in a bare battle with armies,
/// where units and towers are real entities carrying front units.
class TerritoryTest : public FrameworkTests::BattleEntityTest {
protected:
    void SetUp() override {
        BattleEntityTest::SetUp();
        // A tower's registration reads its health from the league and the deck's power.
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        RegisterUnitsStatsTypes();
        Managers::StatsManager::Init();
        NewWorld();
    }
    void TearDown() override {
        world.reset();
        BattleEntityTest::TearDown();
    }

    /// A fresh front line in place of the last one.
    void NewWorld() {
        if (world != nullptr) Object::DestroyImmediate(world->object);
        world.reset();
        world = std::make_unique<FrontLineWorld>(Vector3(0, 0, 0), Vector3(20, 0, 20));
    }

    Frontline::FrontLine& Line() { return *world->frontLine; }
    FrontLineGridPoint& At(int x, int y) { return world->Point(x, y); }
    /// Where the grid point (x, y) lies, also before the grid exists.
    Vector3 PositionOf(int x, int y) {
        if (Line().GridPointsCount() > 0) return world->Point(x, y).Position;
        return Vector3(static_cast<float>(x) * 20.0f / 19.0f, 0.0f, static_cast<float>(y) * 20.0f / 19.0f);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Line().TerritoryLogic(STEP);
    }

    /// An entity of `Entity` at `position` with a front unit of `radius`,
    /// registered with the side's army (a unit is listed by the front line
    /// at once; a tower only once the grid is built).
    template <class Entity>
    FrontUnit* Make(ArmyType side, const Vector3& position, float radius = 2.0f) {
        GameObject* object = GameObject::Create("Entity");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        auto* entity = object->AddComponent<Entity>();
        auto* unit = object->AddComponent<FrontUnit>();
        unit->Radius = radius;
        object->SetActive(true);
        entity->RegisterArmyController(ArmyExtensions::GetArmyController(side));
        return unit;
    }
    FrontUnit* Unit(ArmyType side, int x, int y, float radius = 0.5f) {
        return Make<ProbeKnight>(side, PositionOf(x, y), radius);
    }
    /// `count` units stacked on one point: one cluster pushing `count` x 0.25.
    void Stack(ArmyType side, int x, int y, int count) {
        for (int i = 0; i < count; ++i) Unit(side, x, y);
    }
    FrontUnit* Tower(ArmyType side, int x, int y) { return Make<ProbeTower>(side, PositionOf(x, y)); }

    /// Sets the owner, weight and warmth of the points of a box (tower points excepted).
    void Hold(int x0, int y0, int x1, int y1, ArmyType side, float weight, float warm) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                FrontLineGridPoint& point = At(x, y);
                if (point.IsTowerPoint) continue;
                point.Type = side;
                point.Weight = weight;
                point.Warm = warm;
            }
        }
    }

    std::unique_ptr<FrontLineWorld> world;

private:
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions = std::make_unique<Remote::RemoteVersionConfigs>();
};

}  // namespace

TEST_F(TerritoryTest, TouchingUnitsOfOneSideFormClustersInListOrderWhichLaterFramesReuse) {
    world->Build();
    const Vector3 centre = PositionOf(5, 5);
    FrontUnit* first = Make<ProbeKnight>(ArmyType::Player, centre, 1.0f);
    FrontUnit* gone = Make<ProbeKnight>(ArmyType::Player, centre, 1.0f);
    FrontUnit* second = Make<ProbeKnight>(ArmyType::Player, centre + Vector3(2, 0, 0), 1.0f);  // circles meet
    FrontUnit* enemy = Make<ProbeKnight>(ArmyType::Enemy, centre + Vector3(0, 0, 1), 1.0f);   // touches the first
    FrontUnit* far = Make<ProbeKnight>(ArmyType::Player, PositionOf(15, 15), 1.0f);
    Object::DestroyImmediate(gone->gameObject());  // its object is gone: it takes no part

    Step();

    ASSERT_EQ(Line().CurrentGroupsCount(), 3);
    const auto& groups = Line().Groups();
    EXPECT_EQ(groups[0]->Units(), (std::vector<IFrontUnit*>{second, first}));
    EXPECT_EQ(groups[1]->Units(), (std::vector<IFrontUnit*>{enemy}));
    EXPECT_EQ(groups[2]->Units(), (std::vector<IFrontUnit*>{far}));
    EXPECT_EQ(groups[0]->ArmyType(), ArmyType::Player);
    EXPECT_EQ(groups[1]->ArmyType(), ArmyType::Enemy);
    EXPECT_FLOAT_EQ(groups[0]->WeightMultiplier(), 0.5f);
    EXPECT_EQ(first->GroupId(), 0);
    EXPECT_EQ(second->GroupId(), 0);
    EXPECT_EQ(enemy->GroupId(), 1);
    EXPECT_EQ(far->GroupId(), 2);

    // The next frame empties and refills the same clusters.
    const FrontGroupUnit* kept = groups[0].get();
    Object::DestroyImmediate(enemy->gameObject());
    Step();
    EXPECT_EQ(Line().CurrentGroupsCount(), 2);
    EXPECT_EQ(Line().Groups().size(), 3u);
    EXPECT_EQ(Line().Groups()[0].get(), kept);
    EXPECT_EQ(Line().Groups()[1]->Units(), (std::vector<IFrontUnit*>{far}));
    EXPECT_FALSE(Line().Groups()[2]->Active());
}

TEST_F(TerritoryTest, ALoneUnitPushesAtAQuarterOfWhatFourUnitsInOneClusterPush) {
    world->Build();  // no towers: nothing needs connecting
    Stack(ArmyType::Player, 5, 10, 1);
    Stack(ArmyType::Player, 15, 10, 4);

    Step();

    for (const auto& [x, weight] : {std::pair{5, 0.025f}, std::pair{15, 0.1f}}) {
        SCOPED_TRACE(x);
        const FrontLineGridPoint& point = At(x, 10);
        EXPECT_EQ(point.Type, ArmyType::Player);  // taken from neutral
        EXPECT_NEAR(point.Weight, weight, 1e-6f);
        EXPECT_NEAR(point.Warm, 1.0f - 0.1f * STEP, 1e-6f);  // full, then cooled by the step
        EXPECT_EQ(At(x + 1, 10).Type, ArmyType::Neutral);   // beyond the cluster's circle
    }
}

TEST_F(TerritoryTest, TerritoryCutOffFromItsTowersIsLostAndItsClustersDoNotPush) {
    for (const bool withTower : {true, false}) {
        SCOPED_TRACE(withTower ? "with a tower" : "without towers");
        NewWorld();
        std::vector<FrontUnit*> towers;
        if (withTower) towers.push_back(Tower(ArmyType::Player, 10, 2));
        world->Build(towers);
        Hold(8, 3, 12, 8, ArmyType::Player, 0.5f, 0.0f);    // reaches the tower's points
        Hold(8, 12, 12, 16, ArmyType::Player, 0.5f, 0.0f);  // an island
        Unit(ArmyType::Player, 10, 6);
        Unit(ArmyType::Player, 10, 14);

        Step();

        EXPECT_EQ(At(10, 6).Type, ArmyType::Player);
        EXPECT_GT(At(10, 6).Weight, 0.5f);
        EXPECT_EQ(At(8, 8).Type, ArmyType::Player);
        if (withTower) {
            for (const auto& [x, y] : {std::pair{10, 14}, std::pair{8, 12}, std::pair{12, 16}}) {
                EXPECT_EQ(At(x, y).Type, ArmyType::Neutral);
                EXPECT_EQ(At(x, y).Weight, 0.0f);
            }
            EXPECT_FALSE(Line().Groups()[1]->ConnectedToTower());
            EXPECT_TRUE(Line().Groups()[0]->ConnectedToTower());
        } else {
            EXPECT_EQ(At(8, 12).Type, ArmyType::Player);
            EXPECT_EQ(At(10, 14).Type, ArmyType::Player);
            EXPECT_GT(At(10, 14).Weight, 0.5f);
        }
    }
}

TEST_F(TerritoryTest, ANeutralCornerIsTakenOnlyByEnoughCornersAtFullWeightWithSomeWarmth) {
    struct Case {
        const char* name;
        bool withTower;
        std::vector<std::pair<int, int>> held;
        float lastWeight, warm;
        std::vector<std::pair<int, int>> taken;
    };
    const std::vector<std::pair<int, int>> pair{{10, 4}, {11, 4}};
    const std::vector<std::pair<int, int>> trio{{10, 4}, {11, 4}, {10, 5}};
    const Case cases[] = {
        {"two corners with towers", true, pair, 1.0f, 1.0f, {{10, 5}, {11, 5}}},
        {"two corners without towers", false, pair, 1.0f, 1.0f, {}},
        {"three corners without towers", false, trio, 1.0f, 1.0f, {{11, 5}}},
        {"an average weight below 1", false, trio, 0.99f, 1.0f, {}},
        {"no warmth", false, trio, 1.0f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        std::vector<FrontUnit*> towers;
        // Its points, 9..11 x 1..3, touch the held corners and count in no cell.
        if (c.withTower) towers.push_back(Tower(ArmyType::Player, 10, 2));
        world->Build(towers);
        for (const auto& [x, y] : c.held) Hold(x, y, x, y, ArmyType::Player, 1.0f, c.warm);
        At(c.held.back().first, c.held.back().second).Weight = c.lastWeight;

        Step();

        for (int y = 4; y <= 7; ++y) {
            for (int x = 8; x <= 13; ++x) {
                bool held = false, taken = false;
                for (const auto& p : c.held) held = held || p == std::pair{x, y};
                for (const auto& p : c.taken) taken = taken || p == std::pair{x, y};
                if (held) continue;
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                const FrontLineGridPoint& point = At(x, y);
                EXPECT_EQ(point.Type, taken ? ArmyType::Player : ArmyType::Neutral);
                if (!taken) {
                    EXPECT_EQ(point.Weight, 0.0f);
                    continue;
                }
                // Taken by the barest margin, with the cell's warmth; with two
                // corners enough, later cells of the pass already feed it.
                if (c.withTower) {
                    EXPECT_GT(point.Weight, 0.0f);
                    EXPECT_LT(point.Weight, 0.1f);
                } else {
                    EXPECT_EQ(point.Weight, Mathf::Epsilon);
                }
                EXPECT_NEAR(point.Warm, 1.0f - 0.1f * STEP, 1e-6f);
            }
        }
    }
}

TEST_F(TerritoryTest, APointPushedToExactlyZeroGoesToTheStrongestInfluenceWithFullWarmth) {
    world->Build();
    Hold(0, 10, 19, 10, ArmyType::Enemy, 0.05f, 0.0f);
    At(5, 10).Weight = 0.2f;
    Stack(ArmyType::Player, 5, 10, 4);   // takes 0.1: not enough
    Stack(ArmyType::Player, 10, 10, 4);  // takes 0.1 of 0.05
    // The enemy's lone unit comes first in the list and adds 0.025; the
    // player's four take the point to 0 and were the strongest there.
    Stack(ArmyType::Enemy, 15, 10, 1);
    Stack(ArmyType::Player, 15, 10, 4);

    Step();

    struct Case {
        int x;
        ArmyType owner;
        float weight, warm;
    };
    for (const Case& c : {Case{5, ArmyType::Enemy, 0.1f, 0.0f}, Case{10, ArmyType::Player, 0.0f, 0.99f},
                          Case{15, ArmyType::Player, 0.0f, 0.99f}, Case{0, ArmyType::Enemy, 0.05f, 0.0f}}) {
        SCOPED_TRACE(c.x);
        const FrontLineGridPoint& point = At(c.x, 10);
        EXPECT_EQ(point.Type, c.owner);
        EXPECT_NEAR(point.Weight, c.weight, 1e-6f);
        EXPECT_NEAR(point.Warm, c.warm, 1e-6f);
        EXPECT_EQ(point.AreaType, ArmyType::Neutral);  // the frame's scratch is cleared
        EXPECT_EQ(point.AreaWeight, 0.0f);
    }
}

TEST_F(TerritoryTest, TowerPointsKeepTheirOwnerAndWeightWhateverUnitsDoAroundThem) {
    FrontUnit* tower = Tower(ArmyType::Player, 10, 2);
    FrontUnit* enemyTower = Tower(ArmyType::Enemy, 10, 17);
    world->Build({tower, enemyTower});
    Hold(8, 4, 12, 15, ArmyType::Enemy, 1.0f, 0.0f);  // from the enemy's tower down to the player's
    Hold(8, 1, 8, 3, ArmyType::Player, 0.5f, 0.0f);   // beside the player's tower
    std::vector<FrontLineGridPoint> before;
    for (int y = 1; y <= 3; ++y) {
        for (int x = 9; x <= 11; ++x) before.push_back(At(x, y));
    }
    ASSERT_TRUE(before[4].IsTowerPoint);
    Make<ProbeKnight>(ArmyType::Enemy, PositionOf(10, 4), 2.0f);
    Make<ProbeKnight>(ArmyType::Enemy, PositionOf(10, 4), 2.0f);

    Step(20);

    size_t index = 0;
    for (int y = 1; y <= 3; ++y) {
        for (int x = 9; x <= 11; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const FrontLineGridPoint& point = At(x, y);
            EXPECT_TRUE(point.IsTowerPoint);
            EXPECT_EQ(point.Type, ArmyType::Player);
            EXPECT_EQ(point.Weight, before[index++].Weight);
        }
    }
    // The enemy's territory does advance on the player's ordinary points beside the tower.
    EXPECT_TRUE(At(8, 3).Type == ArmyType::Enemy || At(8, 3).Weight < 0.5f);
}

TEST_F(TerritoryTest, ACapturedTowersOldPointsFallNeutralAndStayOutOfReach) {
    FrontUnit* tower = Tower(ArmyType::Player, 10, 2);
    world->Build({tower});
    ASSERT_EQ(At(9, 1).Type, ArmyType::Player);

    // Captured: it registers again under the enemy's army and is not placed again.
    tower->GetComponent<ProbeTower>()->RegisterArmyController(ArmyExtensions::GetArmyController(ArmyType::Enemy));
    ASSERT_EQ(Line().FrontTowers().size(), 1u);
    EXPECT_EQ(At(9, 1).Type, ArmyType::Player);
    Stack(ArmyType::Player, 9, 1, 4);
    Stack(ArmyType::Enemy, 11, 3, 4);

    Step(10);

    for (const auto& [x, y] : {std::pair{9, 1}, std::pair{11, 3}, std::pair{10, 3}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(At(x, y).IsTowerPoint);
        EXPECT_EQ(At(x, y).Type, ArmyType::Neutral);
        EXPECT_EQ(At(x, y).Weight, 0.0f);
    }
}

TEST_F(TerritoryTest, AfterAVictoryThePlayersTerritoryIsWarmAndSpreadsIntoContestedCells) {
    FrontUnit* tower = Tower(ArmyType::Player, 10, 2);
    FrontUnit* enemyTower = Tower(ArmyType::Enemy, 10, 17);
    world->Build({tower, enemyTower});
    Hold(0, 0, 19, 9, ArmyType::Player, 1.0f, 0.0f);
    Hold(0, 10, 19, 19, ArmyType::Enemy, 0.5f, 0.0f);

    Step();  // cold territory does not spread
    EXPECT_EQ(At(5, 10).Weight, 0.5f);

    ServicesEvents::Victory();
    EXPECT_EQ(At(5, 9).Warm, 1.0f);
    EXPECT_EQ(At(5, 10).Warm, 0.0f);
    Step();

    const float warm = 1.0f - 0.1f * STEP;
    EXPECT_NEAR(At(5, 9).Warm, warm, 1e-6f);
    // Each border point lies in two cells, each taking full weight x warmth x speed x time.
    EXPECT_NEAR(At(5, 10).Weight, 0.5f - 2 * warm * STEP, 1e-5f);
    EXPECT_NEAR(At(0, 10).Weight, 0.5f - warm * STEP, 1e-5f);
    EXPECT_EQ(At(5, 11).Weight, 0.5f);

    ServicesEvents::Defeat();
    EXPECT_EQ(At(5, 11).Warm, 1.0f);
}

TEST_F(TerritoryTest, AClusterOfSeveralStopsAtAnObstacleWhereALoneUnitsCircleReachesPastIt) {
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        NewWorld();
        world->AddObstacle(FrontLineWorld::Box(10.2f, -1.0f, 10.8f, 21.0f));  // column 10 only
        world->Build();
        ASSERT_FALSE(At(10, 10).Active);
        for (int i = 0; i < count; ++i) Unit(ArmyType::Player, 9, 10, 3.0f);

        Step();

        EXPECT_EQ(At(8, 10).Type, ArmyType::Player);
        EXPECT_EQ(At(11, 10).Type, count == 1 ? ArmyType::Player : ArmyType::Neutral);
    }
}
