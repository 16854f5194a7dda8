/*
 * Checks the projectiles that spells send to a point in the air: where they hit, which effect or
 * building they leave there, and how their own visuals end. Each is launched with a caster's
 * command, and the frames are stepped until the caster records a destination hit or the copy is
 * back in its pool. The effects are then looked up among the taken copies of their pools. Those
 * lookups count copies, so an effect left over from an earlier shot would spoil the next check.
 */
#include "tests/entities/combat/projectiles/ProjectileTestWorld.h"

#include "entities/combat/projectiles/SpellPointProjectiles.h"
#include "entities/combat/projectiles/SpellTotem.h"
#include "entities/effects/CombatParticles.h"
#include "entities/mortal/TotemObstacle.h"

#include "tests/support/TempDataRoot.h"

#include <engine/render/Renderer.h>

#include <functional>
#include <string>

using namespace ProjectileTests;

namespace {

class SpellProjectilesTest : public ProjectileWorldTest {
protected:
    // Impacts and trails are taken from pools while a shot flies or lands, so their templates are
    // added for all tests here before any launch.
    void SetUp() override {
        ProjectileWorldTest::SetUp();
        pools.AddTemplate<SpellFireBallParticle>();
        pools.AddTemplate<SpellEnergyBottleParticle>();
        pools.AddTemplate<SpellFireballTrailParticle>();
    }

    /// A point above the ground, as a spell aims: a shot that dropped to the
    /// ground below its aim would show.
    static constexpr Vector3 POINT{4.0f, 2.0f, 0.0f};
};

TEST_F(SpellProjectilesTest, ShotsOfSpellsFlyToThePointAsCastAndLeaveTheirImpactThere) {
    struct Case {
        const char* name;
        std::function<Projectile*()> take;
        std::function<std::vector<ParticlePoolable*>()> impacts;
    };
    // Copies a vector of one effect type into a vector of base pointers, so that all cases can
    // share one function type.
    auto asBase = [](auto effects) { return std::vector<ParticlePoolable*>(effects.begin(), effects.end()); };
    pools.AddTemplate<FireBallSpellProjectile>();
    pools.AddTemplate<MeteorProjectile>();
    pools.AddTemplate<SpellEnergyBottle>();
    const Vector3 start(0, 6, 0);
    const Case cases[] = {
        {"fireball", [&] { return Take<FireBallSpellProjectile>(start); },
         [&] { return asBase(Taken<SpellFireBallParticle>()); }},
        {"meteor", [&] { return Take<MeteorProjectile>(start); }, [&] { return asBase(Taken<SpellFireBallParticle>()); }},
        {"energy bottle", [&] { return Take<SpellEnergyBottle>(start); },
         [&] { return asBase(Taken<SpellEnergyBottleParticle>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShooterKnight* shooter = Shooter();
        // The copy is taken when its turn comes, not when the table is built, so no other spell's
        // shot is out at the same time.
        Projectile* shot = c.take();
        shot->FlyToTarget(shooter, Command(shooter), POINT);
        StepUntil([&] { return !shooter->destinationHits.empty(); }, 400);

        ASSERT_EQ(shooter->destinationHits.size(), 1u);
        EXPECT_NEAR((shooter->destinationHits[0] - POINT).magnitude(), 0.0f, 1e-5f);
        // The shot itself stops at 95% of the way: from (0, 6, 0) toward (4, 2, 0) that is (3.8,
        // 2.2, 0). The hit and the effect are placed at the full point.
        const Vector3 arrival = start + (POINT - start) * 0.95f;
        EXPECT_NEAR((shot->transform()->position() - arrival).magnitude(), 0.0f, 1e-3f) << "no drop to the ground";
        const auto impacts = c.impacts();
        ASSERT_EQ(impacts.size(), 1u);
        EXPECT_NEAR((impacts[0]->transform()->position() - POINT).magnitude(), 0.0f, 1e-5f);
        // Fireball and meteor leave the same type of effect. Without waiting for it to return, the
        // next pass could count two.
        StepUntil([&] { return c.impacts().empty() && !shot->gameObject()->activeSelf(); }, 64 * 6);
        shooter->ReturnToPool();
    }
}

TEST_F(SpellProjectilesTest, ASpellFireballHidesItsMeteorAtTheImpactAndReturnsTwoSecondsLater) {
    // Read from text because the projectile holds a list of references to the renderers it hides,
    // here the one on the child "Meteor".
    auto* fireball = AddTemplateFromText<FireBallSpellProjectile>(R"({"name": "Fireball", "components": [
        {"type": "FireBallSpellProjectile", "_meteorMeshes": [{"ref": "Meteor", "type": "MeshRenderer"}]}],
        "children": [{"name": "Meteor", "components": [{"type": "MeshRenderer"}]}]})");
    ASSERT_NE(fireball, nullptr);
    ShooterKnight* shooter = Shooter();
    auto* shot = Take<FireBallSpellProjectile>(Vector3(0, 6, 0));
    auto* meteor = shot->GetComponentInChildren<MeshRenderer>(true);
    ASSERT_NE(meteor, nullptr);
    // Switched off by hand so that the launch has to switch it on again, as it must for a copy
    // that was hidden at its last impact.
    meteor->SetEnabled(false);
    shot->FlyToTarget(shooter, Command(shooter), POINT);
    EXPECT_TRUE(meteor->enabled()) << "shown while it flies";

    StepUntil([&] { return !shooter->destinationHits.empty(); }, 400);
    EXPECT_FALSE(meteor->enabled());
    EXPECT_TRUE(shot->gameObject()->activeSelf()) << "its trails fade first";
    const int frames = StepUntilDisposed(shot, 400);
    // The frames since the hit are turned into seconds, with two frames, about 0.03 s, of
    // tolerance.
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, FireBallSpellProjectile::RETURN_DELAY, 2.0f * FRAME);
}

TEST_F(SpellProjectilesTest, AMeteorDragsItsTrailAlongAndEndsItAtTheImpact) {
    pools.AddTemplate<MeteorProjectile>();
    ShooterKnight* shooter = Shooter();
    auto* meteor = Take<MeteorProjectile>(Vector3(0, 6, 0));
    meteor->FlyToTarget(shooter, Command(shooter), POINT);
    // No frame has been stepped yet, so the trail has to be taken by the launch itself.
    ASSERT_EQ(Taken<SpellFireballTrailParticle>().size(), 1u);
    SpellFireballTrailParticle* trail = Taken<SpellFireballTrailParticle>()[0];

    StepUntil([&] {
        // The trail is compared while the meteor is out of its pool; after that the two no longer
        // move together.
        if (meteor->gameObject()->activeSelf()) {
            EXPECT_NEAR((trail->transform()->position() - meteor->transform()->position()).magnitude(), 0.0f, 1e-5f);
        }
        return !shooter->destinationHits.empty();
    }, 400);
    // Ended at the impact: only its fade-out is left, well within its 3 s lifetime.
    StepUntil([&] { return Taken<SpellFireballTrailParticle>().empty(); }, 64);
    // Needed because the stepping above also ends when its 64 frames, one second, run out.
    EXPECT_TRUE(Taken<SpellFireballTrailParticle>().empty());
}

TEST_F(SpellProjectilesTest, ATotemRisesAtThePointForTheCastersSideWithItsOwnHitPoints) {
    TestSupport::TempDataRoot data("spell-totem");
    // 321 is a value the totem must not end up with, which the last check relies on. The file is
    // written before the manager is initialised, so that the settings are there to be read.
    data.WriteResource("Data/Entities/Spells/TotemSpellSettings",
                       R"({"$class": "MortalEntitySettings", "Stats": {"MaxHitPoints": 321, "AttackRadius": 4}})");
    Managers::StatsManager::Init();
    pools.AddTemplate<SpellTotem>();
    pools.AddTemplate<TotemObstacle>();

    // Enemy differs from the helper's default side, so a side that was merely defaulted would not
    // pass.
    ShooterKnight* caster = Shooter(ArmyType::Enemy);
    auto* shot = Take<SpellTotem>(Vector3(0, 6, 0));
    shot->FlyToTarget(caster, Command(caster), POINT);
    caster->ReturnToPool();  // the side is the command's, not the caster's next use
    StepUntilDisposed(shot);

    const auto totems = Taken<TotemObstacle>();
    ASSERT_EQ(totems.size(), 1u);
    EXPECT_NEAR((totems[0]->transform()->position() - POINT).magnitude(), 0.0f, 1e-5f);
    // Starts as a side that is not expected, so Enemy can come from nothing but the call below.
    ArmyType side = ArmyType::Neutral;
    ASSERT_TRUE(totems[0]->TryGetArmyType(side));
    EXPECT_EQ(side, ArmyType::Enemy);
    // An obstacle's hit points are its own, whatever stats it is given.
    EXPECT_FLOAT_EQ(totems[0]->EntityData.CurrentStats.MaxHitPoints, ObstacleBuilding::DEFAULT_MAX_HIT_POINTS);
}

}  // namespace
