/*
 * Flies the special projectile kinds through stepped frames and checks what each adds to the
 * shared flight: a look, a piercing path, parts, a fire, a shield or a stuck arrow. A test adds
 * the templates it needs to the pools, takes a shooter, targets and a copy, and launches the copy
 * with a command. It then steps the world until a hit is recorded or the copy is back in its pool.
 * Results are read from the shooter's records, the units' hit points and the taken counts of the
 * pools. Tests that loop give their units back at the end of a pass, so the next pass takes them
 * again in a new use.
 */
#include "tests/entities/combat/projectiles/ProjectileTestWorld.h"

#include "entities/combat/projectiles/Arrows.h"
#include "entities/combat/projectiles/CannonballCluster.h"
#include "entities/combat/projectiles/CatapultballIncendiary.h"
#include "entities/combat/projectiles/ClericBubbleBolt.h"
#include "entities/combat/projectiles/ImpactShots.h"
#include "entities/combat/projectiles/PierceBolts.h"
#include "entities/combat/projectiles/PlainShots.h"
#include "entities/effects/ArrowParticle.h"
#include "entities/effects/CatapultBallIncendiaryParticle.h"
#include "entities/effects/CombatParticles.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/mortal/DamageZone.h"
#include "entities/mortal/Tower.h"

#include <engine/math/Random.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>
#include <engine/render/Renderer.h>

#include <cmath>
#include <string>

using namespace ProjectileTests;

namespace {

class ProjectileKindsTest : public ProjectileWorldTest {
protected:
    /// Adds a child with a mesh renderer to a template root.
    static void AddModel(Component* root, const char* material = "") {
        GameObject* model = World::CreateDormant("Model", root->transform());
        model->AddComponent<MeshRenderer>()->SetSharedMaterialPath(material);
    }

    // Callers use the result without a null check, so a template of the type has to be added
    // before its pool is asked for.
    Pool* PoolOf(std::type_index type) const { return pools.Find(type); }
};

TEST_F(ProjectileKindsTest, KindsWithTheArmyLookTakeTheShootersMaterialAndTheOthersKeepTheirOwn) {
    // Set before the launches below, since the arrow copies this path onto its model when it is
    // fired.
    ArmyExtensions::GetArmyController(ArmyType::Player)->GetArmySettings()->ArmyMaterial =
        AssetRef<Material>("Materials/Test/PlayerUnits");
    // Both templates start with a material that differs from the army's, so a kept material and a
    // taken one cannot be confused.
    AddModel(pools.AddTemplate<Arrow>(), "Materials/Test/Wood");
    AddModel(pools.AddTemplate<Bullet>(), "Materials/Test/Lead");
    ShooterKnight* shooter = Shooter();

    struct Case { const char* name; Projectile* shot; const char* material; };
    for (auto c : {Case{"arrow", Take<Arrow>(Vector3(0, 0.5f, 0)), "Materials/Test/PlayerUnits"},
                   Case{"bullet", Take<Bullet>(Vector3(0, 0.5f, 0)), "Materials/Test/Lead"}}) {
        SCOPED_TRACE(c.name);
        // The material is read straight after this call with no frame stepped, so the launch
        // itself has to apply it. Aiming at a point spares the test a victim.
        c.shot->FlyToTarget(shooter, Command(shooter), Vector3(3, 0, 0));
        auto* model = c.shot->GetComponentInChildren<MeshRenderer>(true);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->sharedMaterialPath(), c.material);
    }
}

// The bolt flies along x from the shooter. Enemies stand in its way at 2, 3.5 and 5, an ally at
// 2.75, and one more enemy 4 units to the side.
TEST_F(ProjectileKindsTest, APierceBoltStrikesEachEnemyOnItsWayOnceAndEndsOneUnitPastTheRange) {
    Projectile* bolt = pools.AddTemplate<BallistaPierceBolt>();
    // The bolt finds its victims by touching them, so its template needs a trigger collider, with
    // a kinematic body that leaves the movement to the flight code.
    auto* trigger = bolt->gameObject()->AddComponent<SphereCollider>();
    trigger->SetRadius(0.3f);
    trigger->SetIsTrigger(true);
    bolt->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);

    // The last argument is the attack radius. The range of 5 sets where the bolt ends, not the
    // distance to the unit it is aimed at.
    ShooterKnight* shooter = Shooter(ArmyType::Player, Vector3(0, 0, 0), 10.0f, 5.0f);
    Archer* first = Victim(Vector3(2, 0, 0));
    Archer* ally = Victim(Vector3(2.75f, 0, 0), 100.0f, ArmyType::Player);
    Archer* second = Victim(Vector3(3.5f, 0, 0));
    Archer* third = Victim(Vector3(5, 0, 0));
    Archer* aside = Victim(Vector3(3, 0, 4));
    auto* shot = Take<BallistaPierceBolt>(Vector3(0, 0.5f, 0));
    // The first enemy gives no more than the direction: it stands at 2, yet the bolt goes on to 6.
    shot->FlyToTarget(shooter, Command(shooter), first);
    EXPECT_EQ(shot->Target(), nullptr) << "a piercing bolt follows nobody";
    StepUntilDisposed(shot);

    // An assertion rather than an expectation, because the loop below indexes three records.
    ASSERT_EQ(shooter->mainHits.size(), 3u);
    const std::vector<MortalEntity*> order{first, second, third};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shooter->mainHits[i].enemy, order[i]);
        const ShooterKnight::MainHit& hit = shooter->mainHits[i];
        // For the first enemy at (2, 0, 0) and the shooter at the origin the centre is (1, 0, 0);
        // for the others it lies at x = 2.5 and x = 4.
        const Vector3 expected = hit.enemyAt + (hit.shooterAt - hit.enemyAt).normalized();
        EXPECT_NEAR((hit.center - expected).magnitude(), 0.0f, 1e-4f) << "one unit toward the shooter";
        // One blow of 10 leaves 90 of 100. A second touch by the same bolt would leave 80.
        EXPECT_FLOAT_EQ(order[i]->EntityData.CurrentHitPoints, 90.0f);
    }
    EXPECT_FLOAT_EQ(ally->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_FLOAT_EQ(aside->EntityData.CurrentHitPoints, 100.0f);
    ASSERT_EQ(shooter->destinationHits.size(), 1u);
    EXPECT_NEAR((shooter->destinationHits[0] - shooter->Position()).magnitude(), 6.0f, 1e-4f) << "range 5 + 1";
}

// The ball hits its target as an entity, while its parts fly to points on the ground. They are
// therefore told apart by the record they land in: main hits for the ball, destination hits for
// the parts.
TEST_F(ProjectileKindsTest, AClusterBallStrikesWithTheFullBlowThenThreePartsAtAThirdOfItNearby) {
    pools.AddTemplate<CannonballCluster>();
    pools.AddTemplate<ClusterPart>();
    pools.AddTemplate<CannonBallParticle>();
    pools.AddTemplate<GrenadeParticle>();
    // A fixed seed makes the random draws, and with them the landing points, the same in every
    // run.
    Random::InitState(5);
    ShooterKnight* shooter = Shooter();
    Archer* target = Victim(Vector3(6, 0, 0));
    auto* ball = Take<CannonballCluster>(Vector3(0, 0.5f, 0));
    // Kept in a variable because the parts go on using this same command, and its final damage is
    // read at the end.
    std::shared_ptr<AttackCommand> command = Command(shooter);
    ball->FlyToTarget(shooter, command, target);
    StepUntil([&] { return !shooter->mainHits.empty(); }, 400);
    // Read in the frame of the hit, as the centre from which the spread of the parts is measured.
    const Vector3 impact = ball->transform()->position();
    EXPECT_EQ(PoolOf(typeid(CannonBallParticle))->TakenCount(), 1) << "its impact";
    // The parts are already out in the frame of the impact, before any of them has landed.
    EXPECT_EQ(PoolOf(typeid(ClusterPart))->TakenCount(), 3);
    StepUntil([&] { return shooter->destinationHits.size() == 3; }, 400);

    ASSERT_EQ(shooter->mainHits.size(), 1u);
    EXPECT_FLOAT_EQ(shooter->mainHits[0].damageFactor, 1.0f);
    // Checked after all three parts have landed, so it also shows that their destination hits took
    // nothing from this target.
    EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 90.0f);
    ASSERT_EQ(shooter->destinationHits.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(shooter->destinationFactors[i], 0.3f) << "the same command, at the cluster factor";
        const Vector3 point = shooter->destinationHits[i];
        EXPECT_FLOAT_EQ(point.y, 0.0f);
        // Measured along the ground, leaving out the height at which the ball struck.
        EXPECT_LE(std::hypot(point.x - impact.x, point.z - impact.z), 2.0f);
    }
    // The factor stays on the shared command after the flight: a power of 10 times 0.3 gives 3.
    EXPECT_FLOAT_EQ(command->GetDamage(target), 3.0f);
    EXPECT_EQ(PoolOf(typeid(ClusterPart))->TakenCount(), 0);
    EXPECT_EQ(PoolOf(typeid(GrenadeParticle))->TakenCount(), 3) << "a blast per part";
}

// The fire takes damage and side from the shooter when the ball lands, so the shooter must still
// be in the use that fired. The second pass puts the same object into a new use during the flight.
TEST_F(ProjectileKindsTest, AnIncendiaryBallLeavesAFireWithItsShootersPowerAndSide) {
    pools.AddTemplate<CatapultballIncendiary>();
    // Built from text because the effect needs a reference to the damage zone on its child object,
    // which the loader resolves by the name "Zone".
    AddTemplateFromText<CatapultBallIncendiaryParticle>(R"({"name": "Fire", "components": [
        {"type": "CatapultBallIncendiaryParticle", "_damageZone": {"ref": "Zone", "type": "DamageZone"}}],
        "children": [{"name": "Zone", "components": [{"type": "DamageZone", "_continuous": true, "_bySplash": true},
                                                     {"type": "SphereCollider", "radius": 1.5, "isTrigger": true}]}]})");
    for (bool retaken : {false, true}) {
        SCOPED_TRACE(retaken ? "shooter retaken in flight" : "shooter in its use");
        ShooterKnight* shooter = Shooter(ArmyType::Player, Vector3(0, 0, 0), 40.0f);
        Archer* target = Victim(Vector3(6, 0, 0));
        auto* ball = Take<CatapultballIncendiary>(Vector3(0, 0.5f, 0));
        ball->FlyToTarget(shooter, Command(shooter), target);
        // One frame puts the ball in flight before the shooter changes its use.
        World::Step();
        if (retaken) {
            shooter->ReturnToPool();
            // The pool must hand back the same object, or the pass would prove nothing: the
            // pointer stays equal while side and power change to Enemy and 80.
            ASSERT_EQ(Shooter(ArmyType::Enemy, Vector3(0, 0, 3), 80.0f), shooter);
        }
        StepUntilDisposed(ball);

        const auto fires = Taken<CatapultBallIncendiaryParticle>();
        ASSERT_EQ(fires.size(), 1u);
        const Vector3 at = fires[0]->transform()->position();
        // The fire takes its height from the constant and its place along x from the ball.
        EXPECT_FLOAT_EQ(at.y, CatapultballIncendiary::FIRE_HEIGHT);
        EXPECT_NEAR(at.x, ball->transform()->position().x, 1e-5f);
        DamageZone* zone = fires[0]->Zone();
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->gameObject()->activeSelf(), !retaken) << "a retaken shooter lends the fire nothing";
        if (!retaken) {
            // A tenth of 40 is 4. Power taken from the wrong use would show as 8.
            EXPECT_FLOAT_EQ(zone->GetDamage(), 4.0f) << "a tenth of the shooter's power per tick";
            EXPECT_EQ(zone->GetInvincibleArmy(), ArmyType::Player);
        }
        // The effect's life ends and puts the zone out.
        StepUntil([&] { return Taken<CatapultBallIncendiaryParticle>().empty(); }, 64 * 5);
        EXPECT_FALSE(zone->gameObject()->activeSelf());
        target->ReturnToPool();
        shooter->ReturnToPool();
    }
}

TEST_F(ProjectileKindsTest, ABubbleBoltShieldsTheLivingTargetAndNeverDamages) {
    pools.AddTemplate<ClericBubbleBolt>();
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "target died in flight" : "target alive");
        ShooterKnight* shooter = Shooter();
        Archer* target = Victim(Vector3(3, 0, 0));
        auto* bolt = Take<ClericBubbleBolt>(Vector3(0, 0.5f, 0));
        bolt->FlyToTarget(shooter, Command(shooter), target);
        World::Step();
        // The bolt is already one frame into its flight, so it has to notice the death on the way
        // or at arrival.
        if (dies) target->Die();
        StepUntilDisposed(bolt);

        EXPECT_EQ(target->EntityData.CurrentShieldPoints > 0.0f, !dies);
        // This holds in both passes, so the test also relies on Die() leaving the current hit
        // points at 100.
        EXPECT_FLOAT_EQ(target->EntityData.CurrentHitPoints, 100.0f);
        EXPECT_TRUE(shooter->mainHits.empty() && shooter->destinationHits.empty()) << "no hit is handed back";
        target->ReturnToPool();
        shooter->ReturnToPool();
    }
}

// Three volleys separate the conditions: a unit killed by the first hit, a building that survives,
// and a unit that survives. Stuck arrows are counted through the taken copies of their particle
// pool.
TEST_F(ProjectileKindsTest, ArrowsStickOnlyInUnitsThatSurviveAndLeaveWithThem) {
    pools.AddTemplate<Arrow>();
    pools.AddTemplate<ArrowParticle>();
    Pool* stuck = pools.Find(typeid(ArrowParticle));
    // Whether a hit leaves an arrow is drawn at random, so the seed keeps the counts below
    // repeatable.
    Random::InitState(3);
    ShooterKnight* shooter = Shooter();
    constexpr int SHOTS = 16;
    // Fires 16 arrows side by side, 0.1 apart along z, and returns when the last one is back in
    // its pool. The counts read after it are therefore final.
    auto volley = [&](MortalEntity* target) {
        for (int i = 0; i < SHOTS; ++i) {
            Take<Arrow>(Vector3(0, 0.5f, 0.1f * static_cast<float>(i)))->FlyToTarget(shooter, Command(shooter), target);
        }
        StepUntil([&] { return pools.Find(typeid(Arrow))->TakenCount() == 0; }, 400);
    };

    volley(Victim(Vector3(6, 0, 0), 10.0f));
    EXPECT_EQ(stuck->TakenCount(), 0) << "the first arrow kills; the rest find no living unit";
    // The tower has 10000 hit points and loses at most 160, so a missing arrow is due to its being
    // a building and not to its death.
    volley(Place<Tower>(ArmyType::Enemy, Vector3(0, 0, 8), IdleStats(10000.0f)));
    EXPECT_EQ(stuck->TakenCount(), 0) << "never in a building";

    // However the unit leaves, dying or given back to its pool, its arrows leave with it.
    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "the unit dies" : "the unit is given back");
        // With 10000 hit points the unit outlives all 16 blows of 10, so each hit finds it alive.
        Archer* survivor = Victim(Vector3(-6, 0, 0), 10000.0f);
        volley(survivor);
        const int count = stuck->TakenCount();
        EXPECT_GT(count, 0);
        EXPECT_LT(count, SHOTS) << "about half the hits";
        const auto riding = survivor->GetComponentsInChildren<ArrowParticle>(true);
        EXPECT_EQ(static_cast<int>(riding.size()), count) << "each rides on the unit";
        for (ArrowParticle* arrow : riding) EXPECT_EQ(arrow->Owner(), survivor);

        if (dies) {
            survivor->Die();
        } else {
            survivor->ReturnToPool();
        }
        // No frame is stepped in between: the arrows have to be released within the call that
        // takes the unit away.
        EXPECT_EQ(stuck->TakenCount(), 0);
        EXPECT_TRUE(survivor->GetComponentsInChildren<ArrowParticle>(true).empty());
        survivor->ReturnToPool();
    }
}

}  // namespace
