/*
 * Checks how a front line learns of towers and units and what each level type makes of them.
 * Entities announce themselves through game events; a tower then claims the grid points in its
 * circle, while a unit is merely listed. Some tests call Build() to get a grid at once, others
 * raise ServicesEvents::Init() and step the world, since initialisation finishes a frame later.
 * The level type has to be set through PlayLevel before the front line is made.
 */
#include "tests/battle/frontline/FrontLineEntities.h"

#include "battle/frontline/FrontLineDrawArea.h"
#include "core/app/FrontLine.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/support/BattleSceneFake.h"

#include <engine/loop/World.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace FrontLineTests {
namespace {

using BlockActions = FrontLineGridPoint::BlockActions;

/// The battle sequence's towers by side, in listing order.
class SidedTowersSequence : public TestSupport::TowerBattleSequence {
public:
    // Keeps the order of registration within a side, so any order between the sides comes from
    // which side the caller asks for first.
    std::vector<Tower*> GetTowersByArmy(ArmyType armyType) override {
        std::vector<Tower*> sided;
        for (Tower* tower : towers) {
            if (tower->ArmyType == armyType) sided.push_back(tower);
        }
        return sided;
    }
};

class FrontLineRegistrationTest : public FrontLineEntitiesTest {
protected:
    TestSupport::BattleSceneFake battleScene{true};

    // Hands over the address of the fixture's own scene fake, so the service lasts no longer than
    // the running test.
    void PlayLevel(LevelType levelType) {
        Services::Provide<ISceneService>(&battleScene);
        Managers::LevelsManager::SetLoadedSceneType(levelType);
    }

    // True for exactly one entry: a unit listed twice fails this just as a missing one does.
    static bool Lists(const std::vector<Ref<FrontUnit>>& list, MortalEntity* entity) {
        FrontUnit* unit = FrontUnitOf(entity);
        return std::count_if(list.begin(), list.end(), [unit](const Ref<FrontUnit>& r) { return r.Get() == unit; }) == 1;
    }
};

TEST_F(FrontLineRegistrationTest, ATowerRegisteredOnceInitedClaimsItsCircleThroughTheAreaCurve) {
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    // The curve turns closeness into weight: its input is 1 - sqr / 9, which is 1 at the centre
    // and nears 0 at the rim. One point along, sqr is about 1.11, the input 0.88 and the weight
    // 0.94.
    world.config->TowersAreaCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    world.AddObstacle(FrontLineWorld::Square(Vector3(11.5f, 0, 10), 0.7f));
    // Made before Build(), so it must leave no trace: the loop below also expects the points
    // around (3, 3) to be neutral and unmarked.
    Tower* early = MakeTower(ArmyType::Enemy, {3, 0, 3}, 2.0f);
    world.Build();
    EXPECT_TRUE(world.frontLine->FrontTowers().empty()) << "towers are ignored before the grid exists";

    const Vector3 centre = world.frontLine->GetGridPoint(10, 10).Position;
    Tower* tower = MakeTower(ArmyType::Player, centre, 3.0f);
    ASSERT_TRUE(Lists(world.frontLine->FrontTowers(), tower));
    int claimed = 0;
    for (int y = 0; y < world.frontLine->Height(); ++y) {
        for (int x = 0; x < world.frontLine->Width(); ++x) {
            const FrontLineGridPoint& point = world.frontLine->GetGridPoint(x, y);
            const float sqr = (point.Position - centre).sqrMagnitude();
            const bool inside = sqr < 9.0f && point.Active;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(point.IsTowerPoint, inside);
            EXPECT_EQ(point.Type, inside ? ArmyType::Player : ArmyType::Neutral);
            if (inside) {
                ++claimed;
                EXPECT_NEAR(point.Weight, 0.5f + 0.5f * (1.0f - sqr / 9.0f), 1e-5f);
            }
        }
    }
    EXPECT_GT(claimed, 9);
    EXPECT_EQ(world.frontLine->GetGridPoint(10, 10).Weight, 1.0f);
    EXPECT_FALSE(world.frontLine->GetGridPoint(11, 10).Active) << "the obstacle point inside the circle is left alone";
    EXPECT_EQ(world.frontLine->GetGridPoint(11, 10).Type, ArmyType::Neutral);
    (void)early;
}

// Clearing needs both conditions: the point lies in the dead tower's circle and still has that
// tower's side. Going by the side alone would also strip the second tower, which belongs to the
// same player.
TEST_F(FrontLineRegistrationTest, ADyingTowerClearsTheMarkingOnlyOfItsPointsThatStillCarryItsSide) {
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    world.Build();
    Tower* tower = MakeTower(ArmyType::Player, world.frontLine->GetGridPoint(10, 10).Position, 3.0f);
    Tower* other = MakeTower(ArmyType::Player, world.frontLine->GetGridPoint(3, 3).Position, 2.0f);
    // The enemy has taken one of its points since.
    world.Point(11, 10).Type = ArmyType::Enemy;

    tower->Die();
    EXPECT_FALSE(world.Point(10, 10).IsTowerPoint);
    EXPECT_FALSE(world.Point(9, 10).IsTowerPoint);
    EXPECT_EQ(world.Point(10, 10).Type, ArmyType::Player) << "the owner and weight stay";
    EXPECT_EQ(world.Point(10, 10).Weight, 1.0f);
    EXPECT_TRUE(world.Point(11, 10).IsTowerPoint) << "no longer its side's";
    EXPECT_TRUE(world.Point(3, 3).IsTowerPoint) << "another tower's";
    EXPECT_FALSE(Lists(world.frontLine->FrontTowers(), tower));
    EXPECT_TRUE(Lists(world.frontLine->FrontTowers(), other));
}

TEST_F(FrontLineRegistrationTest, ATowerRegisteringAgainUnderItsCapturerKeepsItsPoints) {
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    world.Build();
    Tower* tower = MakeTower(ArmyType::Enemy, world.frontLine->GetGridPoint(10, 10).Position, 3.0f, true);
    // A value the claim would not give: the centre gets weight 1, so finding 0.25 afterwards
    // proves that the second registration claimed nothing anew.
    world.Point(10, 10).Weight = 0.25f;

    // A capture as the front line sees it: the tower leaves one army and is distributed to the
    // other, which registers it a second time while it is still listed.
    tower->GetArmyController()->RemoveEntity(tower);
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Player);
    EXPECT_TRUE(Lists(world.frontLine->FrontTowers(), tower)) << "listed once";
    EXPECT_EQ(world.Point(10, 10).Type, ArmyType::Enemy);
    EXPECT_EQ(world.Point(10, 10).Weight, 0.25f);
    EXPECT_EQ(FrontUnitOf(tower)->ArmyType(), ArmyType::Player) << "its side is read from its army now";
}

// Build() is not called at all: units need no grid to be listed, whereas towers do, having points
// to claim.
TEST_F(FrontLineRegistrationTest, UnitsAreListedOnceAndLeaveWhenTheyDie) {
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    auto* knight = Unit<Knight>(ArmyType::Player, {5, 0, 5});
    auto* enemy = Unit<Knight>(ArmyType::Enemy, {5, 0, 15});
    auto* bare = Unit<Knight>(ArmyType::Player, {6, 0, 5}, -1.0f);
    // Repeats the knight's registration by hand; the size of 2 below, knight and enemy, shows that
    // the repeat adds no entry.
    Raise(GameEvents::OnMortalEntityArmyRegistered, static_cast<MortalEntity*>(knight));
    EXPECT_EQ(world.frontLine->FrontUnits().size(), 2u) << "before the grid too; no FrontUnit, no entry";
    EXPECT_TRUE(Lists(world.frontLine->FrontUnits(), knight));
    EXPECT_TRUE(Lists(world.frontLine->FrontUnits(), enemy));
    knight->Die();
    // This unit has no FrontUnit, so its death must pass without disturbing the list.
    bare->Die();
    EXPECT_FALSE(Lists(world.frontLine->FrontUnits(), knight));
    EXPECT_TRUE(Lists(world.frontLine->FrontUnits(), enemy));
}

TEST_F(FrontLineRegistrationTest, JourneyLevelsIgnoreEveryUnitButThePlayers) {
    PlayLevel(LevelType::Journey);
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    world.Build();
    auto* knight = Unit<Knight>(ArmyType::Player, {5, 0, 5});
    Unit<Knight>(ArmyType::Enemy, {5, 0, 15});
    Unit<Knight>(ArmyType::Neutral, {5, 0, 10});
    // The grid already exists here, so it is the level type, not the timing, that keeps this tower
    // out of the list and its points neutral.
    MakeTower(ArmyType::Enemy, world.frontLine->GetGridPoint(10, 18).Position, 2.0f);
    ASSERT_EQ(world.frontLine->FrontUnits().size(), 1u);
    EXPECT_TRUE(Lists(world.frontLine->FrontUnits(), knight));
    EXPECT_TRUE(world.frontLine->FrontTowers().empty());
    EXPECT_EQ(world.Point(10, 18).Type, ArmyType::Neutral);
}

// Obstacles that block only walking can be seen over by an archer but not by a knight; those that
// block attacks as well hide the target from both.
TEST_F(FrontLineRegistrationTest, TheGridHidesATargetOnlyFromUnitsThatMayNotSeeOverTheObstacle) {
    struct Case {
        const char* name;
        bool archer;
        bool obstacle;
        BlockActions block;
        bool visible;
    } cases[] = {
        {"open ground", false, false, BlockActions::Walk, true},
        {"a knight behind a wall", false, true, BlockActions::WalkAndAttack, false},
        {"a knight behind a fence", false, true, BlockActions::Walk, false},
        {"an archer behind a fence", true, true, BlockActions::Walk, true},
        {"an archer behind a wall", true, true, BlockActions::WalkAndAttack, false},
    };
    MortalEntityStats stats = FighterStats();
    // Looker and target stand 12 apart, so a radius of 20 leaves the grid as the only thing that
    // can hide the target.
    stats.AggroRadius = 20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
        // The box spans the full width between z 9 and 11, so no path from z 4 to z 16 gets round
        // it.
        if (c.obstacle) world.AddObstacle(FrontLineWorld::Box(0, 9, 20, 11), c.block);
        world.Build();
        // Archer and Knight pointers have no common type of their own, so one branch is cast to
        // the base to let the conditional compile.
        MortalEntity* looker = c.archer ? static_cast<MortalEntity*>(Unit<Archer>(ArmyType::Player, {10, 0, 4}, 1, stats))
                                        : Unit<Knight>(ArmyType::Player, {10, 0, 4}, 1, stats);
        auto* target = Unit<Knight>(ArmyType::Enemy, {10, 0, 16});
        EXPECT_EQ(looker->IsTargetVisible(target), c.visible);
        // Removed at once, so that this front line is no longer current when the next case makes
        // its own.
        Object::DestroyImmediate(world.object);
    }
}

TEST_F(FrontLineRegistrationTest, InitialisationWaitsAFrameThenPlacesTheSequencesTowersAndStartAreas) {
    PlayLevel(LevelType::Default);
    SidedTowersSequence sequence;
    sequence.MakeCurrent();
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    Tower* player = MakeTower(ArmyType::Player, {10, 0, 2}, 2.0f);
    Tower* enemy = MakeTower(ArmyType::Enemy, {10, 0, 18}, 2.0f);
    // The enemy goes in first on purpose: finding the player's tower at index 0 later shows that
    // initialisation asks by side and does not follow this order.
    sequence.RegisterTower(enemy);
    sequence.RegisterTower(player);
    world.AddStartArea(ArmyType::Enemy, FrontLineWorld::Box(-1, 15, 21, 21));
    World::Step();

    // Init() only starts the initialisation; the grid, the towers' claims and the start areas are
    // there after the next step.
    ServicesEvents::Init();
    EXPECT_FALSE(world.frontLine->IsInit()) << "the scene's objects register first";
    World::Step();
    ASSERT_TRUE(world.frontLine->IsInit());
    ASSERT_EQ(world.frontLine->FrontTowers().size(), 2u);
    EXPECT_EQ(world.frontLine->FrontTowers()[0].Get(), FrontUnitOf(player)) << "the player's towers first";
    EXPECT_TRUE(world.Point(10, 2).IsTowerPoint);
    EXPECT_TRUE(world.Point(10, 18).IsTowerPoint);
    EXPECT_EQ(world.Point(10, 18).Type, ArmyType::Enemy);
    // This point lies at about x 2.1 and z 17.9, inside the start area but far from the tower at x
    // 10, so its owner can only come from the area.
    EXPECT_EQ(world.Point(2, 17).Type, ArmyType::Enemy) << "the start area";
    EXPECT_FALSE(world.Point(2, 17).IsTowerPoint);
    const auto areas = world.frontLine->DrawAreas();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0]->Type(), ArmyType::Player);
    EXPECT_EQ(areas[1]->Type(), ArmyType::Enemy);
    World::Step();
    EXPECT_EQ(world.frontLine->CurrentCameraZPosition(), 5.0f) << "the frame steps run: the camera took its first values";

    world.frontLine->DeInit();
    World::Step();
    EXPECT_FALSE(world.frontLine->IsInit());
    EXPECT_EQ(world.Point(10, 18).Type, ArmyType::Enemy) << "the grid keeps its last state";
    // The sequence is a local object, so it stops being current before it goes out of scope.
    sequence.ClearCurrent();
}

// Victory warms the player's points and defeat the enemy's. The owners are set by hand, as only
// the owner at the moment of the event matters.
TEST_F(FrontLineRegistrationTest, TheWinnersTerritoryIsWarmedAtTheEnd) {
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    world.Build();
    world.Point(1, 1).Type = ArmyType::Player;
    world.Point(2, 2).Type = ArmyType::Enemy;
    ServicesEvents::Victory();
    EXPECT_EQ(world.Point(1, 1).Warm, 1.0f);
    EXPECT_EQ(world.Point(2, 2).Warm, 0.0f);
    ServicesEvents::Defeat();
    EXPECT_EQ(world.Point(2, 2).Warm, 1.0f);
}

// No tower sequence is set up here: initialisation must also complete with no towers, and it then
// makes a single draw area.
TEST_F(FrontLineRegistrationTest, BonusLevelsDrawOnlyThePlayersBorder) {
    PlayLevel(LevelType::Bonus);
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    World::Step();
    ServicesEvents::Init();
    World::Step();
    ASSERT_TRUE(world.frontLine->IsInit());
    EXPECT_TRUE(world.frontLine->FrontTowers().empty());
    const auto areas = world.frontLine->DrawAreas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->Type(), ArmyType::Player);
}

// The component is disabled but still hears events, so Init() builds the 20 x 20 = 400 points. The
// camera position stays at 0, where the default level reaches 5 once its frame step has run.
TEST_F(FrontLineRegistrationTest, DefenceLevelsBuildTheGridButRunNoFrameStep) {
    PlayLevel(LevelType::Defense);
    FrontLineWorld world({0, 0, 0}, {20, 0, 20}, 1);
    World::Step();
    EXPECT_FALSE(world.frontLine->enabled());
    ServicesEvents::Init();
    for (int i = 0; i < 3; ++i) World::Step();
    EXPECT_TRUE(world.frontLine->IsInit());
    EXPECT_EQ(world.frontLine->GridPointsCount(), 400);
    EXPECT_EQ(world.frontLine->CurrentCameraZPosition(), 0.0f) << "the camera step never ran";
}

TEST_F(FrontLineRegistrationTest, TheFrontLineIsCurrentWhileItLivesAndHearsNothingOnceDestroyed) {
    // Other code may be listening already, so the counts are compared with this baseline and not
    // with zero.
    const int before = GameEvents::OnMortalEntityArmyRegistered->subscriberCount() +
                       GameEvents::OnMortalEntityDied->subscriberCount() + ServicesEvents::OnInit->subscriberCount() +
                       ServicesEvents::OnVictory->subscriberCount() + ServicesEvents::OnDefeat->subscriberCount();
    auto world = std::make_unique<FrontLineWorld>(Vector3(0, 0, 0), Vector3(20, 0, 20), 1);
    EXPECT_EQ(Vantu::FrontLine::Instance(), world->frontLine);
    const int subscribed = GameEvents::OnMortalEntityArmyRegistered->subscriberCount() +
                           GameEvents::OnMortalEntityDied->subscriberCount() +
                           ServicesEvents::OnInit->subscriberCount() + ServicesEvents::OnVictory->subscriberCount() +
                           ServicesEvents::OnDefeat->subscriberCount();
    // One subscription for each of the five events, made on creation: neither Build() nor Init()
    // has run yet.
    EXPECT_EQ(subscribed, before + 5);
    // Destroying at once matters here, as the counts and Instance() are read straight afterwards
    // with no frame step between.
    Object::DestroyImmediate(world->object);
    const int after = GameEvents::OnMortalEntityArmyRegistered->subscriberCount() +
                      GameEvents::OnMortalEntityDied->subscriberCount() + ServicesEvents::OnInit->subscriberCount() +
                      ServicesEvents::OnVictory->subscriberCount() + ServicesEvents::OnDefeat->subscriberCount();
    EXPECT_EQ(after, before);
    EXPECT_EQ(Vantu::FrontLine::Instance(), nullptr);
}

}  // namespace
}  // namespace FrontLineTests
