/*
 * Checks the flight that projectiles share, using a plain projectile that records its path:
 * timing, homing, arc, scatter at towers, and what happens when a unit leaves its use during the
 * flight. A launch fixes the flight time, stepped frames advance the shot, and its end hands the
 * shooter either a main hit on an entity or a destination hit at a point. Units and shots come
 * from pools, so a pointer can stay the same while its object begins a new use, and several tests
 * provoke just that. Frames of 1/64 s make the expected frame counts exact.
 */
#include "tests/entities/combat/projectiles/ProjectileTestWorld.h"

#include "entities/mortal/Tower.h"

#include <engine/math/Random.h>

#include <cmath>
#include <string>

using namespace ProjectileTests;

namespace {

class ProjectileTest : public ProjectileWorldTest {
protected:
    void SetUp() override {
        ProjectileWorldTest::SetUp();
        pools.AddTemplate<TracedProjectile>();
    }
};

TEST_F(ProjectileTest, FlightTimeIsDistanceOverSpeedAndTheHitComesTheFrameAfterNinetyFivePercent) {
    // The launch frame advances the flight too, so with 1/64 s frames the
    // n-th advance passing 0.95 is the n-th frame stepped after the launch.
    struct Case { float distance, speed, flyTime; int hitFrame; };
    // Worked for 6 units at speed 3: the flight lasts 2 s or 128 frames, and 0.95 of that is
    // 121.6, so the 122nd advance is the first past the mark. The other cases give 60.8 and 30.4,
    // hence 61 and 31.
    for (auto c : {Case{6, 3, 2.0f, 122}, Case{3, 3, 1.0f, 61}, Case{3, 6, 0.5f, 31}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.speed));
        ShooterKnight* shooter = Shooter();
        Archer* target = Victim(Vector3(c.distance, 0, 0));
        auto* shot = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
        // Has to be set before the launch, which derives the flight time from it.
        shot->Speed = c.speed;
        shot->FlyToTarget(shooter, Command(shooter), target);
        EXPECT_FLOAT_EQ(shot->FlyTime(), c.flyTime);

        const int frames = StepUntil([&] { return !shooter->mainHits.empty(); }, 400);
        EXPECT_EQ(frames, c.hitFrame);
        EXPECT_FALSE(shot->gameObject()->activeSelf()) << "back in its pool with the hit";
        ASSERT_EQ(shooter->mainHits.size(), 1u);
        EXPECT_EQ(shooter->mainHits[0].enemy, target);
        // The centre is the aim point moved one unit toward the shooter.
        const Vector3 aim(c.distance, 0.5f, 0);
        // For the target at 6 the aim is (6, 0.5, 0), and the centre comes out near (5.003, 0.417,
        // 0). The shooter's position is at ground level, so the step also leads slightly downward.
        const Vector3 expected = aim + (shooter->Position() - aim).normalized();
        EXPECT_NEAR((shooter->mainHits[0].center - expected).magnitude(), 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 90.0f);
        target->ReturnToPool();
        shooter->ReturnToPool();
    }
}

TEST_F(ProjectileTest, AMovingTargetIsFollowedWithTheLaunchFlightTime) {
    ShooterKnight* shooter = Shooter();
    Archer* target = Victim(Vector3(6, 0, 0));
    auto* shot = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
    shot->FlyToTarget(shooter, Command(shooter), target);

    // The target walks 3 units sideways during the first second, then stands.
    int frames = 0;
    for (; frames < 64; ++frames) {
        // 64 steps of 3/64 add up to 3 units in one second.
        target->transform()->SetPosition(target->transform()->position() + Vector3(0, 0, 3.0f / 64.0f));
        World::Step();
    }
    frames += StepUntil([&] { return !shooter->mainHits.empty(); }, 400);
    // The final distance is about 6.7 units. A flight time worked out anew from it would be about
    // 2.24 s and put the hit near frame 136.
    EXPECT_EQ(frames, 122) << "the flight time was fixed at launch";
    EXPECT_FLOAT_EQ(shot->FlyTime(), 2.0f);
    EXPECT_NEAR(shot->TargetPosition().z, 3.0f, 1e-3f) << "it aimed where the target stood";
    // The hit comes at about 95% of the way, and 0.95 of 3 is 2.85, so the last recorded point
    // lies a little short of the target.
    EXPECT_GT(shot->path.back().z, 2.8f) << "and turned with it";
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 90.0f);
}

TEST_F(ProjectileTest, ATargetThatDiesOrIsRetakenInFlightIsNeverStruck) {
    // Both ways the shot falls below its last aim point and ends with a
    // destination hit there; a retaken target's new use is left alone.
    for (bool retaken : {false, true}) {
        SCOPED_TRACE(retaken ? "returned and taken again" : "died");
        ShooterKnight* shooter = Shooter();
        Archer* target = Victim(Vector3(6, 0, 0));
        auto* shot = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
        shot->FlyToTarget(shooter, Command(shooter), target);
        // The condition is never met, so this simply steps 60 frames, about half of the 122 the
        // flight would need.
        StepUntil([] { return false; }, 60);

        Archer* next = target;
        if (retaken) {
            target->ReturnToPool();
            // The new use stands on the same spot with full hit points. Neither the pointer nor
            // the position tells the shot that its target is gone.
            next = Victim(Vector3(6, 0, 0));
            ASSERT_EQ(next, target) << "the same object, in its next use";
        } else {
            target->Die();
        }
        StepUntilDisposed(shot);

        EXPECT_TRUE(shooter->mainHits.empty());
        ASSERT_EQ(shooter->destinationHits.size(), 1u);
        const Vector3 aim = shooter->destinationHits[0];
        EXPECT_NEAR(aim.x, 6.0f, 1e-4f);
        EXPECT_NEAR(aim.y, 0.5f, 1e-4f) << "the aim point keeps its height";
        // The reported hit keeps the aim height of 0.5 while the projectile itself comes down to
        // the ground, so the two heights differ on purpose.
        EXPECT_LT(shot->path.back().y, 0.1f) << "the flight turned to the ground";
        // A blow on the new use would have left 90.
        if (retaken) EXPECT_FLOAT_EQ(next->EntityData.CurrentHitPoints, 100.0f);
        EXPECT_EQ(shot->Target(), nullptr);
        // In both passes this is the same object as target, so it is given back once.
        next->ReturnToPool();
        shooter->ReturnToPool();
    }
}

// Each shot draws one offset from the tower's centre and keeps it. The length always equals the
// scatter constant here; what varies from shot to shot is the direction.
TEST_F(ProjectileTest, AShotAtATowerKeepsOneRandomOffsetWithinTheScatter) {
    Random::InitState(11);
    ShooterKnight* shooter = Shooter();
    // 1000 hit points let the tower survive all three blows of 10, so no shot loses its target.
    Tower* tower = Place<Tower>(ArmyType::Enemy, Vector3(8, 0, 0), IdleStats(1000.0f));
    const Vector3 center = tower->Position() + Vector3(0, 0.5f, 0);
    std::vector<Vector3> aims;
    for (int shot = 0; shot < 3; ++shot) {
        auto* projectile = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
        projectile->FlyToTarget(shooter, Command(shooter), tower);
        World::Step();
        const Vector3 aim = projectile->TargetPosition();
        EXPECT_NEAR((aim - center).magnitude(), Projectile::TOWER_SCATTER, 1e-4f);
        StepUntil([&] {
            // Being inside the condition, this is checked after every frame, including the one in
            // which the shot returns to its pool.
            EXPECT_NEAR((projectile->TargetPosition() - aim).magnitude(), 0.0f, 1e-5f) << "fixed for the shot";
            return !projectile->gameObject()->activeSelf();
        }, 400);
        aims.push_back(aim);
    }
    // The shooter is taken once for all three shots, so its records add up.
    EXPECT_EQ(shooter->mainHits.size(), 3u);
    EXPECT_GT((aims[0] - aims[1]).magnitude(), 1e-3f) << "each shot draws its own offset";
    EXPECT_GT((aims[1] - aims[2]).magnitude(), 1e-3f);
}

TEST_F(ProjectileTest, TheArcPeaksFlyHeightTimesFlyTimeAboveTheLineAndZeroIsStraight) {
    struct Case { float flyHeight, peak; };
    // The 6 units take 2 s, so a fly height of 1.5 gives a peak of 1.5 * 2 = 3.
    for (auto c : {Case{0.0f, 0.0f}, Case{1.5f, 3.0f}}) {
        SCOPED_TRACE(c.flyHeight);
        ShooterKnight* shooter = Shooter();
        auto* shot = Take<TracedProjectile>(Vector3(0, 0, 0));
        shot->FlyHeight = c.flyHeight;
        // The pool may hand out the copy of the previous pass, which still holds that pass's
        // points.
        shot->path.clear();
        shot->FlyToTarget(shooter, Command(shooter), Vector3(6, 0, 0));
        StepUntilDisposed(shot);

        // Every point lies above the ground line by 4hs(1 - s), s = x / 6.
        float highest = 0.0f;
        for (const Vector3& p : shot->path) {
            const float s = p.x / 6.0f;
            // With a peak of 3 the height is 2.25 at a quarter of the way and 3 at the middle.
            // With a peak of 0 it stays on the ground line.
            EXPECT_NEAR(p.y, 4.0f * c.peak * s * (1.0f - s), 1e-3f);
            EXPECT_NEAR(p.z, 0.0f, 1e-5f);
            highest = std::max(highest, p.y);
        }
        EXPECT_NEAR(highest, c.peak, 1e-2f);
        ASSERT_EQ(shooter->destinationHits.size(), 1u);
        EXPECT_NEAR(shooter->destinationHits[0].x, 6.0f, 1e-5f);
        shooter->ReturnToPool();
    }
}

// Death alone leaves the shooter in its use, and it still resolves its hit. Once it is given back
// and taken again, the hit must be resolved without it, from the command.
TEST_F(ProjectileTest, AHitAfterTheShooterLeftItsUseNeverTouchesTheShooter) {
    struct Case { const char* name; bool atEntity; bool ownerRetaken; };
    for (auto c : {Case{"entity, shooter died", true, false}, Case{"entity, shooter retaken", true, true},
                   Case{"point, shooter retaken", false, true}}) {
        SCOPED_TRACE(c.name);
        ShooterKnight* shooter = Shooter();
        Archer* target = Victim(Vector3(6, 0, 0));
        auto* shot = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
        if (c.atEntity) {
            shot->FlyToTarget(shooter, Command(shooter), target);
        } else {
            shot->FlyToTarget(shooter, Command(shooter), Vector3(6, 0.5f, 0));
        }
        World::Step();
        shooter->Die();
        if (c.ownerRetaken) {
            shooter->ReturnToPool();
            // The new use has another side and a power of 50, so a blow read from the shooter
            // instead of the command would show in the hit points.
            ASSERT_EQ(Shooter(ArmyType::Enemy, Vector3(0, 0, 3), 50.0f), shooter);
        }
        StepUntilDisposed(shot);

        if (c.ownerRetaken) {
            // Shooter() cleared the records when it took the object again, so any entry here would
            // come from the old shot.
            EXPECT_TRUE(shooter->mainHits.empty() && shooter->destinationHits.empty()) << "the new use is not asked";
        } else {
            EXPECT_EQ(shooter->mainHits.size(), 1u) << "a dead shooter in its use still resolves its shot";
        }
        // The blow is the command's: 10 from the first use, never the 50 of the next.
        EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, c.atEntity ? 90.0f : 100.0f);
        target->ReturnToPool();
        shooter->ReturnToPool();
    }
}

TEST_F(ProjectileTest, AFlightToAPointNeverHomesOnTheEntityTheCopyFollowedBefore) {
    ShooterKnight* shooter = Shooter();
    Archer* target = Victim(Vector3(3, 0, 0));
    auto* shot = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
    shot->FlyToTarget(shooter, Command(shooter), target);
    StepUntilDisposed(shot);
    ASSERT_EQ(shooter->mainHits.size(), 1u);

    auto* again = Take<TracedProjectile>(Vector3(0, 0.5f, 0));
    // The pool has to return the same copy, since the test is about what that copy remembers of
    // its first flight.
    ASSERT_EQ(again, shot);
    // The new point lies along z, away from the old target on the x axis, so homing on that target
    // would miss it clearly.
    again->FlyToTarget(shooter, Command(shooter), Vector3(0, 0.5f, 3));
    StepUntilDisposed(again);
    // The count is still that of the first flight, as the same shooter keeps its records across
    // both.
    EXPECT_EQ(shooter->mainHits.size(), 1u);
    ASSERT_EQ(shooter->destinationHits.size(), 1u);
    EXPECT_NEAR(shooter->destinationHits[0].z, 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 90.0f);
}

}  // namespace
