/*
 * Pins down how a mortal entity picks, weighs, keeps and reaches its targets. A search gathers
 * candidates through their colliders, the sorting classes order them by weight, and the entity
 * takes the first as its current target unless it has a reason to stay with the old one. Tests of
 * weights and target changes use entities placed by hand, which have no collider, while tests that
 * call FindTargets spawn from pools whose template must be added first. The tower tests follow the
 * surround points: asking for the closest point reserves one, and the points helper's update may
 * free it.
 */
#include "entities/mortal/MortalEntity.h"

#include "core/app/FrontLine.h"
#include "core/app/IFrontLine.h"
#include "core/managers/LevelsManager.h"
#include "entities/mortal/NearPointsHelper.h"
#include "entities/neutral/NeutralEnergy.h"
#include "entities/mortal/TargetsSorting.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Archer.h"
#include "entities/units/Character.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattleSceneFake.h"

#include <engine/physics/BoxCollider.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace MortalTests;

namespace {

/// A front line whose grid covers x >= 0 one cell per unit; its ray stops
/// at `blockAt` (or runs through when that is negative).
class FakeFrontLine : public IFrontLine {
public:
    // The cell at which the ray stops; a negative value lets it run through.
    int blockAt = -1;
    // Records the distance limit of the latest ray, so a test can read how the caller rounded its
    // radius; -1 means no ray was cast yet.
    int lastMaxDistance = -1;
    FrontLineGridPoint point;

    // Negative x has to be refused before the cast, because the cast cuts towards zero: 5.9 gives
    // cell 5, but -0.5 would give cell 0 and count as on the grid.
    bool TryGetGridPositionByPoint(const Vector3& worldPoint, int& x, int& y) override {
        if (worldPoint.x < 0.0f) return false;
        x = static_cast<int>(worldPoint.x);
        y = 0;
        return true;
    }
    // Ignores the ray's ends and reports `blockAt` whatever was asked, so a test must itself
    // choose a cell between looker and target. Running through gives false and the cell (-1, -1).
    bool Raycast(int, int, int, int, int maxDistance, int& outX, int& outY) override {
        lastMaxDistance = maxDistance;
        outX = blockAt;
        outY = blockAt < 0 ? -1 : 0;
        return blockAt >= 0;
    }
    const FrontLineGridPoint& GetGridPoint(int, int) override { return point; }
};

// The scene fake is a member, so it outlives the body of a test that hands its address to
// Services; only the journey test does so.
class MortalEntityTargetsTest : public MortalWorldTest {
protected:
    /// A level kind set by a test counts while a battle scene is current.
    TestSupport::BattleSceneFake battleScene{true};

    /// A placed entity (no collider, so its closest point is its position)
    /// at squared distance `sqrDistance` from the origin along x.
    template <class T>
    T* At(float sqrDistance, ArmyType side = ArmyType::Enemy) {
        // The weights work on squared distances, so the root is taken here to let a case name the
        // number it expects: At(16.4) stands about 4.05 units out and weighs 16.
        return Place<T>(side, Vector3(std::sqrt(sqrDistance), 0, 0));
    }
};

// The Knight fixture prefers Archers; the Archer fixture prefers towers and buildings.
TEST_F(MortalEntityTargetsTest, WeightsMixDistancePriorityCrowdingAndBuildingPenalties) {
    // Both senders stand at the origin, from which At measures, so one candidate position gives
    // the same distance for either.
    auto* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* archer = Place<Archer>(ArmyType::Player, Vector3(0, 0, 0));
    auto* crowded = At<Knight>(20.0f);
    // Each aggressor adds 1 to the weight, so two of them turn 20 into 22. They are added
    // directly, without a search or a target change, and the sender is not one of them.
    crowded->AddAgredEntity(Place<Knight>(ArmyType::Player, Vector3(0, 0, 30)));
    crowded->AddAgredEntity(Place<Knight>(ArmyType::Player, Vector3(0, 0, 31)));
    // Each expected value is the rounded squared distance plus what the candidate adds. A
    // preferred kind takes off 3 (20 gives 17, and 12 gives 9 for the archer's tower). For the
    // knight a tower at 12 adds 10 with the lock on, 105 with it off and 1005 on a journey, even
    // though the lock is on there. Ignoring priority drops both the 3 and the aggressors.
    struct Case {
        const char* name;
        MortalEntity* sender;
        MortalEntity* candidate;
        bool ignorePriority;
        bool journey;
        bool towerLock;
        int expected;
    } cases[] = {
        {"16.4 rounds down", knight, At<Knight>(16.4f), false, false, true, 16},
        {"16.6 rounds up", knight, At<Knight>(16.6f), false, false, true, 17},
        {"unit", knight, At<Knight>(20.0f), false, false, true, 20},
        {"tower with the lock on", knight, At<Tower>(12.0f), false, false, true, 22},
        {"tower with the lock off", knight, At<Tower>(12.0f), false, false, false, 117},
        {"tower on a journey", knight, At<Tower>(12.0f), false, true, true, 1017},
        {"priority unit", knight, At<Archer>(20.0f), false, false, true, 17},
        {"priority ignored", knight, At<Archer>(20.0f), true, false, true, 20},
        {"aggressors count", knight, crowded, false, false, true, 22},
        {"aggressors ignored", knight, crowded, true, false, true, 20},
        {"tower for a tower hunter", archer, At<Tower>(12.0f), false, false, true, 9},
    };
    for (const Case& c : cases) {
        // A new sorting for each case keeps one case's tower lock from reaching the next.
        TargetsSortingDefault sorting;
        sorting.SetTowerLock(c.towerLock);
        EXPECT_EQ(sorting.GetWeight(c.sender, c.candidate, c.ignorePriority, c.journey), c.expected) << c.name;
    }

    // 16.6 rounds to 17, and the candidate's own weight of 7 makes 24.
    auto* targeted = At<Knight>(16.6f);
    targeted->SetTargetingWeight(7);
    TargetsSortingDefault sorting;
    EXPECT_EQ(sorting.GetWeight(knight, targeted, false, false), 24) << "the candidate's own targeting weight";
}

// In the first list the weights are 17, 22, 16, 20 and 16. Both ties round to 16 although their
// distances differ, and they stay in the order they came in.
TEST_F(MortalEntityTargetsTest, SortingOrdersByWeightAndKeepsTiesInOrder) {
    auto* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    MortalEntity* far = At<Knight>(16.6f);
    MortalEntity* tieA = At<Knight>(16.4f);
    MortalEntity* tieB = At<Knight>(16.45f);
    MortalEntity* tower = At<Tower>(12.0f);
    MortalEntity* unit = At<Knight>(20.0f);
    std::vector<MortalEntity*> list{far, tower, tieA, unit, tieB};
    TargetsSortingDefault().Sort(knight, list, false);
    EXPECT_EQ(list, (std::vector<MortalEntity*>{tieA, tieB, far, unit, tower}));

    // Distances the search measured stand in for asking; a negative one is asked.
    std::vector<MortalEntity*> measured{far, tower, tieA, unit};
    // Entry i belongs to entity i of the list before sorting. The values differ on purpose from
    // the real distances, so the result shows which were used: far counts as 30 instead of 17,
    // while the tower's -1 makes the sorting work out its 12.
    const std::vector<float> sqrDistances{30.0f, -1.0f, 40.0f, 1.0f};
    TargetsSortingDefault().Sort(knight, measured, sqrDistances, false);
    EXPECT_EQ(measured, (std::vector<MortalEntity*>{unit, tower, far, tieA})) << "1, 22 (12 asked + 10), 30, 40";

    // At 50 of 100 hit points tieB comes first. The others are equal and keep their order, unit at
    // 20 ahead of far at 16.6, so distance plays no part here.
    tieB->Hit(50.0f);
    std::vector<MortalEntity*> byHp{tieA, unit, tieB, far};
    TargetsSortingByHp().Sort(knight, byHp, false);
    EXPECT_EQ(byHp, (std::vector<MortalEntity*>{tieB, tieA, unit, far}));
}

TEST_F(MortalEntityTargetsTest, ACurrentTargetIsLeftOnlyForABetterReason) {
    auto* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* unit = At<Knight>(4.0f);
    auto* otherUnit = At<Knight>(9.0f);
    auto* priority = At<Archer>(9.0f);
    auto* tower = At<Tower>(9.0f);

    EXPECT_FALSE(knight->CanChangeTarget(nullptr));
    EXPECT_TRUE(knight->CanChangeTarget(unit)) << "no current target";

    // Changing target also enters the knight in the new target's list of aggressors, the list that
    // raises a candidate's weight.
    knight->ChangeTarget(unit);
    EXPECT_EQ(unit->AgredUnits(), (std::vector<Ref<MortalEntity>>{knight}));
    EXPECT_FALSE(knight->CanChangeTarget(otherUnit)) << "a plain target is kept";
    EXPECT_TRUE(knight->CanChangeTarget(priority)) << "unless a priority one shows";

    knight->ChangeTarget(priority);
    EXPECT_TRUE(unit->AgredUnits().empty()) << "the old target loses its aggressor";
    // The new archer is of the preferred kind too and nearer than the current one (1 against 9),
    // yet neither is reason enough to switch.
    EXPECT_FALSE(knight->CanChangeTarget(At<Archer>(1.0f))) << "a priority target is never left";

    // ChangeTarget does not ask CanChangeTarget first: it leaves the priority target, which the
    // check would have kept.
    knight->ChangeTarget(tower);
    EXPECT_TRUE(knight->CanChangeTarget(otherUnit)) << "a tower is left for anything";

    knight->ChangeTarget(unit);
    // While alive, this same unit was kept against otherUnit, so its death is what makes the
    // difference.
    unit->Die();
    EXPECT_TRUE(knight->CanChangeTarget(otherUnit)) << "the current target is dead";
}

// Every entity that must be left out, except the one at 9, stands inside the radius of 6, so
// distance cannot be what excludes it.
TEST_F(MortalEntityTargetsTest, TheSearchFindsVisibleEnemiesWithinTheRadiusBestFirst) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    pools.AddUnitTemplate<Archer>("GroundUnit");
    auto* searcher = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* nearEnemy = Spawn<Knight>(ArmyType::Enemy, Vector3(3, 0, 0));
    auto* farEnemy = Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 5));
    Spawn<Knight>(ArmyType::Player, Vector3(1, 0, 0));   // a friend
    Spawn<Knight>(ArmyType::Enemy, Vector3(9, 0, 0));    // outside 6 (+ its radius)
    auto* hidden = Spawn<Archer>(ArmyType::Enemy, Vector3(-4, 0, 0));
    hidden->SetIsReachable(false);
    // Never given a side, as `registered` is false. Place gives it no collider and no unit layer,
    // so both are added by hand; without them the search would miss it for the wrong reason.
    auto* sideless = Place<Knight>(ArmyType::Enemy, Vector3(2, 0, 0), FighterStats(), false);
    sideless->gameObject()->SetLayer(LayerMask::NameToLayer("GroundUnit"));
    sideless->gameObject()->AddComponent<SphereCollider>();

    searcher->FindTargets();
    EXPECT_EQ(searcher->NearTargets(), (std::vector<MortalEntity*>{nearEnemy, farEnemy}));
    EXPECT_EQ(searcher->CurrentTargetForAttack(), nearEnemy);

    // Walking out of the radius keeps the target, but out of attack range.
    nearEnemy->transform()->SetPosition(Vector3(20, 0, 0));
    farEnemy->transform()->SetPosition(Vector3(0, 0, 25));
    searcher->FindTargets();
    // The list of near targets is rebuilt by each search, but an empty result does not clear the
    // current target.
    EXPECT_TRUE(searcher->NearTargets().empty());
    EXPECT_EQ(searcher->CurrentTargetForAttack(), nearEnemy);
    // The target is 20 away and the attack radius is 2, so there is nothing to hit now, though the
    // target itself is kept.
    EXPECT_EQ(searcher->GetTargetForAttack(), nullptr);
    EXPECT_EQ(searcher->CurrentTargetForAttack(), nearEnemy) << "no change of target";

    nearEnemy->transform()->SetPosition(Vector3(2.3f, 0, 0));  // its capsule about 1.85 away, inside 2
    EXPECT_EQ(searcher->GetTargetForAttack(), nearEnemy);
}

// The ally is the closest of the three at 1, the neutral entity stands at 2 and the enemy at 3,
// all well inside the radius of 6, so only the query groups decide who is found.
TEST_F(MortalEntityTargetsTest, ASearchLeavesItsOwnSideOutOfTheQueryButNotANeutralEntityOfIt) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* searcher = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    auto* ally = Spawn<Knight>(ArmyType::Player, Vector3(1, 0, 0));
    auto* enemy = Spawn<Knight>(ArmyType::Enemy, Vector3(3, 0, 0));
    GameObject* object = GameObject::Create("Neutral");
    object->SetLayer(LayerMask::NameToLayer("GroundUnit"));
    object->transform()->SetPosition(Vector3(0, 0, 2));
    object->AddComponent<SphereCollider>();
    auto* neutral = object->AddComponent<NeutralEnergy>();
    neutral->InitStats(FighterStats());
    // The neutral entity is given the searcher's own side on purpose. Stats, side and reset follow
    // the same order as in Place.
    Managers::CharacterManager::DistributeEntity(neutral, ArmyType::Player);
    neutral->ResetEntity();

    const int side = searcher->Collider()->queryGroup();
    EXPECT_NE(side, 0);
    EXPECT_EQ(ally->Collider()->queryGroup(), side);
    EXPECT_NE(enemy->Collider()->queryGroup(), side);
    EXPECT_NE(enemy->Collider()->queryGroup(), 0);
    EXPECT_EQ(neutral->Collider()->queryGroup(), 0) << "a neutral entity is a target of its own side too";

    searcher->FindTargets();
    const std::vector<MortalEntity*>& found = searcher->NearTargets();
    // Compared as sets, because the order of the two is not what this test is about.
    EXPECT_EQ(std::set<MortalEntity*>(found.begin(), found.end()), (std::set<MortalEntity*>{enemy, neutral}));
}

TEST_F(MortalEntityTargetsTest, OnlyAnEntityWithSurroundPointsUpdatesThemEachFrame) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* unit = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0));
    GameObject* object = GameObject::Create("Tower");
    object->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    auto* tower = object->AddComponent<Tower>();
    // Checked first, since the tower's update subscription expected below is there for the sake of
    // these points.
    ASSERT_FALSE(tower->PointsHelper()->Points().empty());

    using Phase = PartialController::SubscribeSettings;
    EXPECT_TRUE(unit->Controller()->Methods(Phase::Update).empty()) << "its Update hook is idle";
    EXPECT_EQ(tower->Controller()->Methods(Phase::Update).size(), 1u);
}

TEST_F(MortalEntityTargetsTest, MovingUnitsSearchHalfAsFarAgainOnAJourney) {
    Services::Provide<ISceneService>(&battleScene);
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Journey);
    BakeFloor();  // on a journey a unit targets only what it can walk to
    pools.AddUnitTemplate<Knight>("GroundUnit");
    MortalEntityStats walker = FighterStats();
    walker.MoveSpeed = 2.0f;
    auto* moving = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), walker);
    auto* standing = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 1), FighterStats());
    auto* enemy = Spawn<Knight>(ArmyType::Enemy, Vector3(8, 0, 0));
    moving->FindTargets();
    standing->FindTargets();
    EXPECT_EQ(moving->CurrentTargetForAttack(), enemy) << "6 x 1.5 = 9";
    EXPECT_EQ(standing->CurrentTargetForAttack(), nullptr) << "speed 0 keeps 6";
}

TEST_F(MortalEntityTargetsTest, AttackersOfATowerTakeDifferentSurroundPoints) {
    GameObject* object = GameObject::Create("Tower");
    object->SetLayer(LayerMask::NameToLayer("Tower"));
    object->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    auto* tower = object->AddComponent<Tower>();
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Enemy);
    ASSERT_EQ(tower->PointsHelper()->Points().size(), 10u);

    // Points are compared in whole hundredths, so tiny float differences do not make one point
    // count as two.
    std::set<std::pair<int, int>> taken;
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.3 span 2.7 radians, less than half a turn, so the attackers crowd one
        // side. Ten different points for ten attackers then means that each point was handed out
        // once, including those on the far side.
        const float angle = 0.3f * static_cast<float>(i);
        auto* attacker = Place<Knight>(ArmyType::Player, Vector3(6 * std::cos(angle), 0, 6 * std::sin(angle)));
        const Vector3 point = tower->GetClosestPoint(attacker);
        taken.insert({static_cast<int>(std::lround(point.x * 100)), static_cast<int>(std::lround(point.z * 100))});
    }
    EXPECT_EQ(taken.size(), 10u);
}

TEST_F(MortalEntityTargetsTest, ABlockingFrontLinePointHidesWhatLiesBehindIt) {
    FakeFrontLine frontLine;
    FrontLine::SetInstance(&frontLine);
    MortalEntityStats stats = FighterStats();
    stats.AggroRadius = 6.5f;
    auto* looker = Place<Knight>(ArmyType::Player, Vector3(1, 0, 0), stats);
    auto* enemy = Place<Knight>(ArmyType::Enemy, Vector3(5, 0, 0));

    EXPECT_TRUE(looker->IsTargetVisible(enemy)) << "nothing in the way";
    EXPECT_EQ(frontLine.lastMaxDistance, 6) << "the aggro radius rounded, a half going to the even 6";
    // Cell 3 lies between the looker in cell 1 and the enemy in cell 5.
    frontLine.blockAt = 3;
    EXPECT_FALSE(looker->IsTargetVisible(enemy));
    EXPECT_TRUE(Place<Knight>(ArmyType::Player, Vector3(-1, 0, 0))->IsTargetVisible(enemy))
        << "a position off the grid sees everything";
    // The front line is a local object, so it must be withdrawn before the test returns. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    FrontLine::ClearInstance(&frontLine);
}

}  // namespace

namespace {

// The tower stands at the origin, 20 from the attacker and outside its radius of 6, so the search
// finds only the other knight. From then on the global target alone decides whether the point is
// kept.
TEST_F(MortalEntityTargetsTest, ASurroundPointIsFreedOnceItsAttackerHasMovedOnToOtherTargets) {
    GameObject* object = GameObject::Create("Tower");
    object->SetLayer(LayerMask::NameToLayer("Tower"));
    object->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    auto* tower = object->AddComponent<Tower>();
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Enemy);
    pools.AddUnitTemplate<Knight>("GroundUnit");
    auto* attacker = Spawn<Knight>(ArmyType::Player, Vector3(20, 0, 0));
    auto* other = Spawn<Knight>(ArmyType::Enemy, Vector3(21, 0, 0));
    attacker->FindTargets();
    ASSERT_EQ(attacker->NearTargets().size(), 1u);
    ASSERT_EQ(attacker->NearTargets().front(), other);

    auto reserved = [&] {
        const auto& points = tower->PointsHelper()->Points();
        return std::any_of(points.begin(), points.end(), [&](const NearPoint& p) { return p.IsReservedBy(attacker); });
    };
    struct Case {
        const char* name;
        MortalEntity* globalTarget;
        bool kept;
    };
    // The point is freed only when the global target is also something else; having none, or
    // having the tower, keeps it.
    for (const Case& c : {Case{"no global target", nullptr, true}, Case{"global target the tower", tower, true},
                          Case{"both targets others", other, false}}) {
        SCOPED_TRACE(c.name);
        attacker->GlobalTargets.clear();
        if (c.globalTarget != nullptr) attacker->GlobalTargets.emplace_back(c.globalTarget);
        // Asked for its effect: it reserves a point again in every round, so no case depends on
        // what the one before left behind.
        tower->GetClosestPoint(attacker);
        ASSERT_TRUE(reserved());
        tower->PointsHelper()->Update();
        EXPECT_EQ(reserved(), c.kept);
    }
}

}  // namespace
