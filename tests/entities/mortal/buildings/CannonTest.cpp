/*
 * Follows a cannon from sighting an enemy through the hit delay and the shot's flight to its death
 * and return to the pool. The fixture adds a pool for the target markers and builds a cannon
 * template whose shots come from the plain projectile pool. Tests spawn a cannon from it, step the
 * world and watch the marker, the flying shots, the barrel or the pool's count. The front line and
 * the tower sequence are installed as current instances, and the tests that install them clear
 * them again.
 */
#include "entities/mortal/Cannon.h"

#include "core/app/FrontLine.h"
#include "core/app/IFrontLine.h"
#include "core/storage/StorageTypes.h"
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/ProjectileTypes.h"
#include "entities/mortal/AttackEntityAnimator.h"
#include "entities/mortal/CannonTemporary.h"

#include "tests/entities/combat/ModificatorTestWorld.h"
#include "tests/entities/combat/ProjectileShots.h"
#include "tests/support/BattlefieldTowers.h"

#include <engine/animation/AnimationClip.h>
#include <engine/animation/AnimationTypes.h>
#include <engine/animation/Animator.h>
#include <engine/loop/Time.h>
#include <engine/render/RenderTypes.h>

#include <cmath>
#include <limits>
#include <string>

using namespace CombatTests;

namespace {

/// A front line over x >= 0, one cell per unit, whose every ray meets `point`.
class BlockingFrontLine : public IFrontLine {
public:
    // Handed out by reference, so a test can change how it blocks between two queries without
    // installing the front line again.
    FrontLineGridPoint point;

    // Truncates x to a cell, so 3.7 falls in cell 3. Points with a negative x are off the grid;
    // false is returned and the outputs stay untouched.
    bool TryGetGridPositionByPoint(const Vector3& worldPoint, int& x, int& y) override {
        if (worldPoint.x < 0.0f) return false;
        x = static_cast<int>(worldPoint.x);
        y = 0;
        return true;
    }
    // Ignores the ends of the ray and reports a hit at cell (1, 0), which lies between the cannon
    // at x 0 and the enemy at x 3.
    bool Raycast(int, int, int, int, int, int& outX, int& outY) override {
        outX = 1;
        outY = 0;
        return true;
    }
    const FrontLineGridPoint& GetGridPoint(int, int) override { return point; }
};

/// A cannon's numbers: a 0.4 s hit delay at the clips' frame rate, a reach of 5.
MortalEntityStats CannonStats() {
    MortalEntityStats stats = FighterStats(100.0f, 10.0f);
    stats.AttackRadius = 5.0f;
    return stats;
}

class CannonTest : public ShotWorldTest {
protected:
    void SetUp() override {
        ShotWorldTest::SetUp();
        RegisterEngineAnimationTypes();
        // At 10 units per second a shot covers the 3 units to the victim in about 0.3 s, well
        // within the frames the tests wait.
        plainTemplate->Speed = 10.0f;
        pools.AddTemplate<CannonTargetParticle>();
    }

    /// A player cannon built as its template is (shots at the snapped spot,
    /// an attack building animator), from its own pool, at `position`.
    Cannon* PooledCannon(Vector3 position, bool withAnimator = true) {
        // The root is dormant while it is put together, so the fields and the visual child are in
        // place before a cannon made from it wakes.
        GameObject* root = World::CreateDormant("CannonTemplate");
        auto* attack = root->AddComponent<ProjectileAttack>();
        SetFields(*attack, "{\"ProjectileReference\": " + RefTo(plainTemplate) + ", \"_destinationType\": 1}");
        if (withAnimator) {
            root->AddComponent<AttackEntityAnimator>();
            GameObject* visual = GameObject::Create("Visual");
            visual->transform()->SetParent(root->transform(), false);
            visual->AddComponent<::Animator>();
        }
        pools.AddTemplate<Cannon>(root->AddComponent<Cannon>());
        return Spawn<Cannon>(ArmyType::Player, position, CannonStats());
    }

    // Looks for shots among the active children of the pool's container. A landed shot drops out
    // of the result, which is how the tests notice the landing.
    std::vector<PlainShot*> Flying() {
        return pools.PoolOf<PlainShot>()->Container()->GetComponentsInChildren<PlainShot>(false);
    }

};

TEST_F(CannonTest, AShotWhoseTargetDiedInTheHitDelayStillLandsOnTheSnappedSpotAndOnlyThenEndsTheMarker) {
    Cannon* cannon = PooledCannon(Vector3(0, 0, 0));
    Archer* enemy = Victim(Vector3(3, 0, 0));
    cannon->FindTargets();
    World::Step();  // the first attack starts at the end of the first frame
    ASSERT_TRUE(cannon->IsInAttackCycle());
    EXPECT_EQ(cannon->Animator()->GetAnimator()->TriggerCount(AttackEntityAnimator::AnimatorAttackTrigger), 1);
    CannonTargetParticle* marker = cannon->TargetMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->position(), Vector3(3, 0, 0));
    // The largest float keeps the marker from expiring by itself; the cannon ends it by setting
    // the lifetime to 0 once the shot has landed.
    EXPECT_EQ(marker->GetLifeTime(), std::numeric_limits<float>::max());

    // The target moves and then dies within the hit delay, so a shot that followed the target or
    // depended on it would miss the spot or not fly.
    enemy->transform()->SetPosition(Vector3(4, 0, 0));
    EXPECT_EQ(cannon->GetTargetPosition(), Vector3(3, 0, 0)) << "the spot, not the target, for the whole attack";
    enemy->Die();

    // The limit of 60 frames leaves ample room for the 0.4 s delay; a result above 0 means that
    // the shot was not yet there when the waiting began.
    ASSERT_GT(StepUntil([&] { return !Flying().empty(); }, 60), 0);
    ASSERT_EQ(Flying().size(), 1u) << "the shot flies though its target is dead";
    PlainShot* shot = Flying().front();
    EXPECT_EQ(shot->TargetPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(cannon->TargetMarker(), marker) << "the marker waits for the landing";
    EXPECT_EQ(marker->GetLifeTime(), std::numeric_limits<float>::max());

    StepUntil([&] { return Flying().empty(); }, 120);
    EXPECT_EQ(cannon->TargetMarker(), nullptr);
    EXPECT_EQ(marker->GetLifeTime(), 0.0f);
}

TEST_F(CannonTest, ItSeesOverFrontLinePointsThatOnlyBlockWalking) {
    BlockingFrontLine frontLine;
    // The front line is a local registered by address, so it has to be cleared before the test
    // returns.
    FrontLine::SetInstance(&frontLine);
    Cannon* cannon = PooledCannon(Vector3(0, 0, 0));
    // A knight looks at the same enemy through the same point, which shows that seeing past a
    // walk-only block belongs to the cannon and not to the front line.
    Knight* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 1));
    Archer* enemy = Victim(Vector3(3, 0, 0));
    struct Case {
        FrontLineGridPoint::BlockActions block;
        bool cannonSees;
    };
    for (const Case c : {Case{FrontLineGridPoint::BlockActions::Walk, true},
                         Case{FrontLineGridPoint::BlockActions::WalkAndAttack, false}}) {
        SCOPED_TRACE(static_cast<int>(c.block));
        frontLine.point.BlockAction = c.block;
        EXPECT_EQ(cannon->IsTargetVisible(enemy), c.cannonSees);
        EXPECT_FALSE(knight->IsTargetVisible(enemy)) << "a unit sees over no blocking point";
    }
    FrontLine::ClearInstance(&frontLine);
}

TEST_F(CannonTest, TheHitDelayIsTheHitFrameAtTheReferenceRateOverTheAnimatorSpeed) {
    Cannon* cannon = PooledCannon(Vector3(0, 0, 0));
    AnimationClip attack;
    attack.frameRate = 30.0f;
    // The animator keeps the address of a local clip, which is enough here because the delay is
    // computed directly and no frame is run afterwards.
    cannon->Animator()->ReferenceAttackClip = &attack;
    struct Case {
        int hitFrame;
        float speed;
        float delay;
    };
    // Frame over clip rate over speed: 12 / 30 is 0.4 s, at double speed 0.2 s, and 15 / 30 at
    // half speed is 1 s. A hit on frame 0 has no delay.
    for (const Case c : {Case{12, 1.0f, 0.4f}, Case{12, 2.0f, 0.2f}, Case{15, 0.5f, 1.0f}, Case{0, 1.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.hitFrame) + " at x" + std::to_string(c.speed));
        cannon->EntityData.CurrentStats.AttackInfo.HitFrame = c.hitFrame;
        cannon->Animator()->AttackAnimationSpeedMultiplier = c.speed;
        EXPECT_FLOAT_EQ(cannon->GetHitDelay(), c.delay);
    }
}

TEST_F(CannonTest, ACannonWithoutItsAnimatorSaysSoAndStillShoots) {
    // Announced before the cannon is created, because the error is raised while it is being set
    // up.
    ExpectErrorContaining("Bad Cannon animator component");
    Cannon* cannon = PooledCannon(Vector3(0, 0, 0), false);
    EXPECT_EQ(cannon->Animator(), nullptr);
    Victim(Vector3(3, 0, 0));
    cannon->FindTargets();
    StepUntil([&] { return !Flying().empty(); }, 60);
    EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(CannonTest, ADeadCannonStandsTwoSecondsSinksHalfAUnitOverTheNextAndIsBackInItsPoolAfterThree) {
    Cannon* cannon = PooledCannon(Vector3(0, 0, 0));
    Pool* pool = pools.PoolOf<Cannon>();
    ASSERT_EQ(pool->TakenCount(), 1);
    cannon->Die();
    const float diedAt = Time::time();
    // Measures from the death and not from the previous call, so the times below are points on one
    // timeline.
    auto after = [&](float seconds) { StepUntil([&] { return Time::time() - diedAt >= seconds; }, 1000); };

    // The model sinks; the entity stays where it stood.
    Transform* visual = cannon->VisualParent();
    // Makes sure that the sinking part is not the root, or the height checks would say nothing
    // about the entity staying in place.
    ASSERT_NE(visual, cannon->transform());
    after(1.9f);
    EXPECT_FLOAT_EQ(visual->position().y, 0.0f);
    after(2.5f);
    // Halfway through the sinking second the model should be near -0.25; the bounds leave 0.1 on
    // either side for the frame it is read on.
    const float height = visual->position().y;
    EXPECT_LT(height, -0.15f);
    EXPECT_GT(height, -0.35f);
    after(2.95f);
    EXPECT_EQ(pool->TakenCount(), 1) << "still sinking";
    after(3.1f);
    EXPECT_EQ(pool->TakenCount(), 0);
}

TEST_F(CannonTest, EachFixedStepTurnsThirtyPercentOfTheRemainingWayTowardsTheNearestEnemyTower) {
    RegisterStorageTypes();  // a tower reads the player's league
    TestSupport::TowerBattleSequence sequence;
    sequence.MakeCurrent();
    auto league = TestSupport::BattlefieldTowers::UseLeague(1000);
    Cannon* cannon = PooledCannon(Vector3(0, 0, 0));
    GameObject* barrel = GameObject::Create("Barrel");
    barrel->transform()->SetParent(cannon->transform(), false);
    SetFields(*cannon, "{\"_rotateObject\": " + RefTo(barrel->transform()) + "}");

    GameObject* object = GameObject::Create("Tower");
    object->transform()->SetPosition(Vector3(10, 5, 0));
    auto* tower = object->AddComponent<Tower>();
    Managers::CharacterManager::DistributeEntity(tower, ArmyType::Enemy);
    sequence.RegisterTower(tower);

    // Called directly to check a single turn. The direction to the tower is about (0.894, 0.447,
    // 0); dropping y and going 0.3 of the way from (0, 0, 1) gives (0.268, 0, 0.7), normalized
    // about (0.358, 0, 0.934).
    cannon->UpdateRotation();
    // The forward (0, 0, 1) moves 0.3 of the way to the horizontal part of
    // the unit direction to the tower.
    const Vector3 direction = Vector3(10, 5, 0).normalized();
    const Vector3 once =
        (Vector3(0, 0, 1) + (Vector3(direction.x, 0, direction.z) - Vector3(0, 0, 1)) * 0.3f).normalized();
    EXPECT_NEAR(barrel->transform()->forward().x, once.x, 1e-4f);
    EXPECT_NEAR(barrel->transform()->forward().z, once.z, 1e-4f);
    // The condition is never met, so this simply runs the 60 frames; the barrel ends up facing
    // along x, with the tower's height left out.
    StepUntil([&] { return false; }, 60);  // dozens of fixed steps
    EXPECT_NEAR(barrel->transform()->forward().x, 1.0f, 1e-3f);

    cannon->Die();
    const Vector3 facing = barrel->transform()->forward();
    // Moves the tower well away from where the barrel points, so a cannon that still turned would
    // show it within the ten frames.
    tower->transform()->SetPosition(Vector3(0, 0, -10));
    StepUntil([&] { return false; }, 10);
    EXPECT_NEAR(barrel->transform()->forward().x, facing.x, 1e-5f) << "a dead cannon turns no more";
    sequence.ClearCurrent();
}

TEST_F(CannonTest, ATemporaryCannonIsAKindWithAPoolOfItsOwn) {
    GameObject* root = World::CreateDormant("TemporaryTemplate");
    root->AddComponent<AttackEntityAnimator>();
    pools.AddTemplate<CannonTemporary>(root->AddComponent<CannonTemporary>());
    auto* cannon = Spawn<CannonTemporary>(ArmyType::Enemy, Vector3(0, 0, 0), CannonStats());
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->GetMortalEntityType(), MortalEntityType::CannonTemporary);
    // The count on this pool shows that the cannon was taken from the pool of its own class.
    EXPECT_EQ(pools.PoolOf<CannonTemporary>()->TakenCount(), 1);
}

}  // namespace
