#include "battle/bots/DrawPoint.h"
#include "battle/bots/DrawPositions.h"
#include "battle/bots/UnitsDrawerSettings.h"
#include "battle/bots/UnitsDrawer.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/flow/BattleSequence.h"
#include "battle/flow/EnemyDrawerInfo.h"
#include "battle/flow/JourneySequence.h"

#include "core/app/FrontLine.h"
#include "core/app/LevelSequence.h"
#include "core/config/Configs.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "tests/battle/bots/FakeTerritory.h"
#include "tests/support/ShippedScenesTest.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/Bounds.h>
#include <engine/math/LayerMask.h>
#include <engine/physics/BoxCollider.h>
#include <engine/platform/Application.h>
#include <engine/scene/SceneManager.h>
#include <engine/spline/Spline.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

/// A point whose positions are spots one apart along x at its z.
class RowPoint : public UnitsDrawerPointBase {
protected:
    std::vector<Vector3> GetCachePoints(int count) const override {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) points.push_back(Position() + Vector3(static_cast<float>(i), 0, 0));
        return points;
    }
};

/// The strategy's shared walk, open to the tests.
class OpenPositions : public DrawPositions {
public:
    void Init(const std::vector<UnitsDrawerPointBase*>&, ArmyType) override {}
    bool TryGetUnitsPositions(const WaveSettings&, std::vector<DrawerPointsData>&) override { return false; }
};

/// The fake territory with the player's front at a chosen depth.
class TerritoryWithFront : public FakeTerritory {
public:
    float frontZ = 0.0f;
    float GetFrontMaxZ() override { return frontZ; }
};

std::vector<int> Sizes(const std::vector<DrawerPointsData>& lines) {
    std::vector<int> sizes;
    for (const DrawerPointsData& line : lines) sizes.push_back(static_cast<int>(line.Positions.size()));
    return sizes;
}

/// The depth of each line's first position: which point each line came from.
std::vector<float> StartZs(const std::vector<DrawerPointsData>& lines) {
    std::vector<float> zs;
    for (const DrawerPointsData& line : lines) zs.push_back(line.Positions.front().z);
    return zs;
}

class DrawPointsTest : public WorldTest {
protected:
    template <class T>
    static T* MakePoint(Vector3 position) {
        GameObject* object = GameObject::Create("Point");
        object->transform()->SetPosition(position);
        return object->AddComponent<T>();
    }

    /// A row of `count` spots at depth z.
    static RowPoint* Row(float z, int count, MortalEntityType reserved = MortalEntityType::None) {
        RowPoint* point = MakePoint<RowPoint>(Vector3(0, 0, z));
        point->MaxPointsCount = count;
        point->CustomEntityType = reserved;
        point->UpdateCachePoints();
        return point;
    }

    static std::vector<UnitsDrawerPointBase*> Rows(const std::vector<float>& zs, int count) {
        std::vector<UnitsDrawerPointBase*> points;
        for (float z : zs) points.push_back(Row(z, count));
        return points;
    }
};

}  // namespace

TEST_F(DrawPointsTest, ACircleFillsItsInnerRingAcrossTheArcBeforeMovingOut) {
    auto* circle = MakePoint<UnitsDrawerPointCircle>(Vector3(10, 0, 20));
    circle->UnitRadius = 0.05f;  // one unit 0.1 apart: 0.05 rad on the inner ring
    circle->MaxPointsCount = 6;
    circle->UpdateCachePoints();
    ASSERT_EQ(circle->PointsCount(), 6);

    const float toDegrees = 180.0f / std::numbers::pi_v<float>;
    std::vector<float> radii, angles;
    for (const Vector3& p : circle->CachePoints) {
        const Vector3 d = p - circle->Position();
        EXPECT_FLOAT_EQ(d.y, 0.0f);
        radii.push_back(std::sqrt(d.x * d.x + d.z * d.z));
        angles.push_back(std::atan2(-d.z, d.x) * toDegrees);  // measured towards -z
    }
    // From -2 to 8 degrees on the ring of radius 2, then back to -2 on the next.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(radii[i], 2.0f, 1e-4f) << i;
    EXPECT_NEAR(angles[0], -2.0f, 1e-3f);
    for (int i = 1; i < 4; ++i) EXPECT_GT(angles[i], angles[i - 1]);
    EXPECT_LE(angles[3], 8.0f);
    EXPECT_NEAR(radii[4], 2.1f, 1e-4f);
    EXPECT_NEAR(angles[4], -2.0f, 1e-3f);
    EXPECT_NEAR(radii[5], 2.1f, 1e-4f);
    EXPECT_FLOAT_EQ(circle->MinPositionsZ(), circle->CachePoints[3].z);
}

TEST_F(DrawPointsTest, ACurveGivesACentredRunOfItsSamplesAndSwitchesItsSplineOff) {
    GameObject* object = GameObject::Create("Curve");
    object->transform()->SetPosition(Vector3(0, 0, 10));
    auto* spline = object->AddComponent<Spline>();
    spline->mode = SplineMode::Linear;
    spline->knots = {Vector3(-10, 0, 0), Vector3(10, 0, 0)};
    auto* curve = object->AddComponent<UnitsDrawerPointCurve>();
    curve->UnitRadius = 0.5f;  // one unit a step
    curve->UpdateCachePoints();

    // Samples at 0, 1, ... 19: the end itself is not below the length.
    ASSERT_EQ(curve->PointsCount(), 20);
    EXPECT_FLOAT_EQ(curve->CachePoints.front().x, -10.0f);
    EXPECT_FLOAT_EQ(curve->CachePoints.back().x, 9.0f);
    EXPECT_FLOAT_EQ(curve->MinPositionsZ(), 10.0f) << "sampled in the world";

    const auto four = curve->TryGetPositions(MortalEntityType::Knight, 4);
    ASSERT_TRUE(four.has_value());
    ASSERT_EQ(four->Positions.size(), 4u);
    EXPECT_FLOAT_EQ(four->Positions.front().x, -2.0f) << "starts at (20 - 4) / 2";
    EXPECT_EQ(four->FailedFindPoinsCount, 0);
    const auto all = curve->TryGetPositions(MortalEntityType::Knight, 25);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->Positions.size(), 20u);
    EXPECT_EQ(all->FailedFindPoinsCount, 5);

    // The count caps the run; a closed curve stops a step short of its start.
    spline->knots = {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10)};
    spline->closed = true;
    curve->UpdateCachePoints();
    EXPECT_EQ(curve->PointsCount(), 30);
    curve->MaxPointsCount = 50;
    curve->UpdateCachePoints();
    EXPECT_EQ(curve->PointsCount(), 39);

    EXPECT_TRUE(spline->enabled());
    World::Step();
    EXPECT_FALSE(spline->enabled());
}

TEST_F(DrawPointsTest, TheStartAvoidsTheLastTwoStartsAndIsRecorded) {
    const std::vector<UnitsDrawerPointBase*> all = Rows({0, 1, 2, 3, 4}, 5);
    const std::vector<UnitsDrawerPointBase*> two(all.begin(), all.begin() + 2);
    OpenPositions positions;
    const WaveSettings wave(MortalEntityType::Knight, 3);

    // Two points: no random draw, yet each start is recorded, most recent first.
    positions.GetRandomPointsData(two, wave, 5);
    positions.GetRandomPointsData(two, wave, 2);
    EXPECT_EQ(positions.LastSpawnedFrontLines(), (std::vector<int>{2, 5}));

    // From 2 the candidates are 2 and 3; 2 was used last.
    const auto lines = positions.GetRandomPointsData(all, wave, 2);
    EXPECT_EQ(positions.LastSpawnedFrontLines(), (std::vector<int>{3, 2}));
    EXPECT_EQ(StartZs(lines), (std::vector<float>{3}));
}

TEST_F(DrawPointsTest, AWaveWalksOnToFurtherPointsUntilItHasRoom) {
    OpenPositions positions;

    const auto lines = positions.GetRandomPointsData(Rows({0, 1, 2, 3}, 5), WaveSettings(MortalEntityType::Knight, 12), 0);

    EXPECT_EQ(Sizes(lines), (std::vector<int>{5, 5, 2}));
    EXPECT_EQ(lines[0].FailedFindPoinsCount, 7);
    EXPECT_EQ(lines[2].FailedFindPoinsCount, 0);
}

TEST_F(DrawPointsTest, AReservedPointServesOnlyItsTypeOrGroup) {
    RowPoint* forTowers = Row(0, 3, MortalEntityType::Building);
    RowPoint* forGround = Row(0, 3, MortalEntityType::GroundUnit);
    RowPoint* forKnights = Row(0, 3, MortalEntityType::Knight);
    EXPECT_TRUE(forTowers->TryGetPositions(MortalEntityType::Tower, 1).has_value());
    EXPECT_FALSE(forTowers->TryGetPositions(MortalEntityType::Knight, 1).has_value());
    EXPECT_TRUE(forGround->TryGetPositions(MortalEntityType::Knight, 1).has_value());
    EXPECT_FALSE(forGround->TryGetPositions(MortalEntityType::Wasp, 1).has_value());
    EXPECT_TRUE(forKnights->TryGetPositions(MortalEntityType::Knight, 1).has_value());
    EXPECT_FALSE(forKnights->TryGetPositions(MortalEntityType::Archer, 1).has_value());
    // A type without an entity class fits no reservation.
    EXPECT_FALSE(forGround->TryGetPositions(MortalEntityType::None, 1).has_value());
}

TEST_F(DrawPointsTest, ATypesOwnLineComesFirstThenTheLastLineOfItsGroup) {
    using K = MortalEntityType;
    UnitsDrawerSettings settings;
    settings.FrontLineUnits = {{{K::GroundUnit}}, {{K::Knight}}, {{K::GroundUnit, K::Tower}}};
    EXPECT_EQ(settings.GetUnitFrontLine(K::Knight), 1);
    EXPECT_EQ(settings.GetUnitFrontLine(K::Archer), 2);
    EXPECT_EQ(settings.GetUnitFrontLine(K::Wasp), 0);
    EXPECT_EQ(settings.GetUnitFrontLine(K::None), 0);
}

TEST_F(DrawPointsTest, TheJourneyGoesRoundItsPointsOnePositionACall) {
    JourneyDrawPositions positions;
    positions.Init({Row(1, 3), Row(2, 3, MortalEntityType::Building), Row(3, 3)}, ArmyType::Player);
    std::vector<DrawerPointsData> lines;
    std::vector<float> zs;
    for (int call = 0; call < 4; ++call) {
        // The point kept for buildings gives a knight nothing, yet its turn passes.
        if (positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 5), lines)) {
            ASSERT_EQ(Sizes(lines), (std::vector<int>{1}));
            zs.push_back(lines[0].Positions[0].z);
        }
    }
    EXPECT_EQ(zs, (std::vector<float>{1, 3, 1}));
}

TEST_F(DrawPointsTest, APointThatIsGoneIsPassedOver) {
    const std::vector<UnitsDrawerPointBase*> points = Rows({3, 4}, 2);
    ClassicBotDrawPositions positions;
    positions.Init(points, ArmyType::Enemy);
    Object::Destroy(points[0]->gameObject());
    World::Step();
    std::vector<DrawerPointsData> lines;

    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 3), lines));
    EXPECT_EQ(StartZs(lines), (std::vector<float>{4}));
}

class TerritoryPositionsTest : public DrawPointsTest {
protected:
    void SetUp() override {
        DrawPointsTest::SetUp();
        FrontLine::SetInstance(&territory);
    }
    void TearDown() override {
        FrontLine::ClearInstance(&territory);
        DrawPointsTest::TearDown();
    }

    TerritoryWithFront territory;  // the enemy holds z > 0
};

TEST_F(TerritoryPositionsTest, BuildingsUseOnlyTheirReservedPointsOthersFallBackOnTheRest) {
    ClassicBotDrawPositions positions;
    positions.Init({Row(5, 4), Row(6, 4, MortalEntityType::Building), Row(7, 4, MortalEntityType::GroundUnit)},
                   ArmyType::Enemy);
    std::vector<DrawerPointsData> lines;

    // A building asking for more than its reserved point holds gets no more.
    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Tower, 6), lines));
    EXPECT_EQ(Sizes(lines), (std::vector<int>{4}));
    EXPECT_EQ(StartZs(lines), (std::vector<float>{6}));

    // A knight: its group's point first, then the free ones.
    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 6), lines));
    EXPECT_EQ(Sizes(lines), (std::vector<int>{4, 2}));
    EXPECT_EQ(StartZs(lines), (std::vector<float>{7, 5}));
}

TEST_F(TerritoryPositionsTest, ClassicPointsReachingPastTheSidesTerritoryAreNeverUsed) {
    RowPoint* own = Row(3, 4);
    RowPoint* straddling = Row(2, 4);
    straddling->CachePoints.back().z = -1.0f;  // one spot over the line
    ClassicBotDrawPositions positions;
    positions.Init({Row(-3, 4), straddling, own}, ArmyType::Enemy);
    std::vector<DrawerPointsData> lines;

    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 10), lines));
    EXPECT_EQ(Sizes(lines), (std::vector<int>{4}));
    EXPECT_EQ(StartZs(lines), (std::vector<float>{3}));

    // With no point on its territory the side draws nowhere.
    ClassicBotDrawPositions player;
    player.Init({own}, ArmyType::Player);
    EXPECT_FALSE(player.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 2), lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(TerritoryPositionsTest, ABusySingleSpotGivesOnePlaceLinkedToItself) {
    auto* spot = MakePoint<UnitsDrawerPointSingle>(Vector3(1, 0, 4));
    ClassicBotDrawPositions positions;
    positions.Init({spot}, ArmyType::Enemy);
    std::vector<DrawerPointsData> lines;

    ASSERT_TRUE(positions.TryGetUnitsPositions(WaveSettings(MortalEntityType::Knight, 3), lines));
    EXPECT_EQ(Sizes(lines), (std::vector<int>{1}));
    EXPECT_EQ(lines[0].PositionLink.Get(), spot);
    EXPECT_EQ(lines[0].FailedFindPoinsCount, 2);
}

class SmartPositionsTest : public TerritoryPositionsTest {
protected:
    void SetUp() override {
        TerritoryPositionsTest::SetUp();
        versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
        config = ScriptableObject::CreateInstance<SmartBot::SmartBotConfig>();
        config->BotUnitsSettings.BotUnitInfos = {{MortalEntityType::Knight, BotUnitsSettings::BotUnitClass::Melee, 3.0f}};
        Configs::Set<SmartBot::SmartBotConfig>(config.get());
    }

    /// The lines the smart strategy gives a wave over `points` for the enemy.
    std::vector<DrawerPointsData> Draw(const std::vector<UnitsDrawerPointBase*>& points, MortalEntityType type,
                                       int count) {
        SmartBotDrawPositions positions;
        positions.Init(points, ArmyType::Enemy);
        std::vector<DrawerPointsData> lines;
        const bool found = positions.TryGetUnitsPositions(WaveSettings(type, count), lines);
        EXPECT_EQ(found, !lines.empty());
        return lines;
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> versions;
    std::unique_ptr<SmartBot::SmartBotConfig> config;
};

TEST_F(SmartPositionsTest, PointsGoNearestFirstLeavingOutThoseTooNearTheFrontForTheUnit) {
    const std::vector<UnitsDrawerPointBase*> points = Rows({8, 2, 5}, 5);
    territory.frontZ = 0.0f;

    // The knight keeps 3 from the front: the point at 2 is left out.
    EXPECT_EQ(StartZs(Draw(points, MortalEntityType::Knight, 7)), (std::vector<float>{5, 8}));
    // A unit the config does not list keeps no distance (two points: no random start).
    EXPECT_EQ(StartZs(Draw({points[0], points[1]}, MortalEntityType::Archer, 7)), (std::vector<float>{2, 8}));
    // The distance counts both ways: a front past a point is as near.
    territory.frontZ = 6.5f;
    EXPECT_EQ(StartZs(Draw(points, MortalEntityType::Knight, 7)), (std::vector<float>{2}));
}

TEST_F(SmartPositionsTest, WithEveryPointTooNearTheFurthestBackOnTheTerritoryServesAlone) {
    config->BotUnitsSettings.BotUnitInfos[0].DesiredSpawnDistance = 50.0f;
    const std::vector<UnitsDrawerPointBase*> points = {Row(2, 5), Row(8, 5), Row(-4, 5), Row(5, 5)};

    const auto lines = Draw(points, MortalEntityType::Knight, 7);
    EXPECT_EQ(StartZs(lines), (std::vector<float>{8}));
    EXPECT_EQ(lines[0].FailedFindPoinsCount, 2);
}

TEST_F(SmartPositionsTest, APointPastTheSidesTerritoryIsNeverDrawnOnEvenAlone) {
    RowPoint* straddling = Row(1, 5);
    straddling->CachePoints.back().z = -0.5f;
    const std::vector<UnitsDrawerPointBase*> points = {Row(-6, 5), straddling, Row(4, 5), Row(-2, 5)};

    // Only the point wholly on the enemy's ground takes part.
    EXPECT_EQ(StartZs(Draw(points, MortalEntityType::Archer, 12)), (std::vector<float>{4}));
    // Nothing wholly on the territory: no space, rather than the last point
    // (the straddling one) alone.
    EXPECT_TRUE(Draw({points[0], straddling, points[3]}, MortalEntityType::Archer, 3).empty());
}

namespace {

/// The shipped scenes with the event hubs live, so the front line builds its
/// grid when the battle's services start.
class ShippedDrawPointsTest : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
    }
};

}  // namespace

TEST_F(ShippedDrawPointsTest, EveryBattleScenesEnemyDrawsOnItsStartTerritoryClearOfEveryObstacle) {
    const std::vector<std::string>& buildList = SceneManager::buildList();
    ExpectErrorContaining("no pool service to create");  // a journey's guards are placed two frames in, from pools
    int checked = 0;
    for (std::size_t i = 5; i < buildList.size(); ++i) {
        SCOPED_TRACE(buildList[i]);
        SceneManager::LoadScene(static_cast<int>(i), LoadSceneMode::Single);
        World::StepFrames(3);  // starts, then the placed towers' set-up a frame later
        auto* battle = dynamic_cast<Flow::BattleSequence*>(LevelSequence::Instance());
        if (battle == nullptr) continue;  // a bonus level draws for the player only
        // The territory as the battle's services find it when they start.
        Raise(ServicesEvents::OnInit);
        World::StepFrames(2);
        IFrontLine* frontLine = FrontLine::Instance();
        ASSERT_NE(frontLine, nullptr);
        const Scene scene = SceneManager::GetActiveScene();
        std::vector<Bounds> obstacles;
        for (const BoxCollider* box : ComponentsInScene<BoxCollider>(scene)) {
            if (!box->isTrigger() && box->gameObject()->layer() != LayerMask::NameToLayer("Ground")) {
                obstacles.push_back(box->bounds());
            }
        }
        ASSERT_FALSE(battle->EnemyDrawers().empty());
        for (const EnemyDrawerInfo& info : battle->EnemyDrawers()) {
            const UnitsDrawer* drawer = info.UnitsDrawer.Get();
            ASSERT_NE(drawer, nullptr) << "the scene names its drawer";
            const auto points = drawer->GetComponentsInChildren<UnitsDrawerPointBase>();
            EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](auto* p) { return !p->IsCustomPosition(); }));
            // A journey's drawer only places the guards at their posts along the route.
            const bool journey = dynamic_cast<Flow::JourneySequence*>(battle) != nullptr;
            EXPECT_TRUE(journey || std::any_of(points.begin(), points.end(), [](auto* p) {
                return p->CustomEntityType == MortalEntityType::Building;
            }));
            for (const UnitsDrawerPointBase* point : points) {
                SCOPED_TRACE(point->gameObject()->name());
                ASSERT_GT(point->PointsCount(), 0);
                EXPECT_TRUE(journey || point->CheckPositionsOnFrontLine(info.ArmyType, frontLine));
                for (const Vector3& position : point->CachePoints) {
                    for (Bounds obstacle : obstacles) {
                        obstacle.Expand(Vector3(2.0f * point->UnitRadius, 0.0f, 2.0f * point->UnitRadius));
                        const Vector3 level(position.x, obstacle.center.y, position.z);
                        EXPECT_FALSE(obstacle.Contains(level)) << "a unit drawn at " << position.x << ", "
                                                               << position.z << " stands in an obstacle";
                    }
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
