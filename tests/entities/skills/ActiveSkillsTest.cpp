// The active skills of the catalogue: whom they strike, after their delay,
// and never once their host is gone.
#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/Arrows.h"
#include "entities/combat/projectiles/ClericBubbleBolt.h"
#include "entities/combat/projectiles/PlainShots.h"
#include "entities/effects/ArrowParticle.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/WhirlwindParticle.h"
#include "entities/skills/ArcherMultiarrowSkill.h"
#include "entities/skills/ClericBubbleSkill.h"
#include "entities/skills/KnightHeroSkill.h"
#include "entities/skills/KnightWhirlwindSkill.h"
#include "entities/skills/PyroBotCircleSkill.h"
#include "entities/units/Archer.h"
#include "entities/units/Cleric.h"
#include "entities/units/Knight.h"

#include "tests/entities/skills/SkillTestWorld.h"

#include <memory>
#include <string>
#include <vector>

using namespace SkillTests;

namespace {

// Skills are added to the pool templates before anything is spawned, so the spawned copies carry
// them. Most tests then call UseSkill directly, which needs no stored energy, and step the world
// past the delay. Fighters here have 100 hit points and a power of 10, so a skill of three times
// the power leaves 70.
class ActiveSkillsTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        knightTemplate = pools.AddUnitTemplate<Knight>("GroundUnit");
        archerTemplate = pools.AddUnitTemplate<Archer>("GroundUnit");
        pools.AddTemplate<WhirlwindParticle>();
        pools.AddTemplate<SpellKnightHeroParticle>();
        // A skill's effect can be counted with Taken only if its pool exists; without one the
        // count is -1 instead of 0.
        pools.AddTemplate<SpellFireCircleParticle>();
    }

    /// A host that does not strike on its own within the test: its first
    /// ordinary hit would come ten seconds after its first attack.
    static MortalEntityStats Quiet() {
        MortalEntityStats stats = FighterStats();
        stats.AttackInfo.HitFrame = 300;
        return stats;
    }

    Knight* Enemy(Vector3 at) { return Spawn<Knight>(ArmyType::Enemy, at, Quiet()); }

    static std::shared_ptr<AttackCommand> Command(MortalEntity* sender) {
        // The command tells the skill who strikes. The losses expected below come from the host's
        // power and the skill's factor, not from the -1 given here.
        return std::make_shared<AttackCommand>(sender, 1.0f, -1.0f);
    }

    Knight* knightTemplate = nullptr;
    Archer* archerTemplate = nullptr;
};

TEST_F(ActiveSkillsTest, AMultiarrowShootsTheFirstNearTargetsAfterItsDelayAndClearsTheCustomShot) {
    auto* arrow = pools.AddTemplate<Arrow>();
    auto* multiarrow = pools.AddTemplate<ArrowMultiarrow>();
    pools.AddTemplate<ArrowParticle>();
    // The attack and both projectiles are linked by id in the template text, so they have to exist
    // before the skill that names them is added.
    auto* attack = AddTo<ProjectileAttack>(archerTemplate, R"({"ProjectileReference": )" + IdOf(arrow) + "}");
    AddTo<ArcherMultiarrowSkill>(archerTemplate, R"({"_targetsCount": 3, "_projectileAttack": )" + IdOf(attack) +
                                                     R"(, "_multiarrowProjectile": )" + IdOf(multiarrow) + "}");
    struct Case { int nearTargets; };
    // Two near targets with a count of 3 give two shots. With no near target nothing is shot, but
    // the custom projectile must still be cleared.
    for (auto [nearTargets] : {Case{2}, Case{0}}) {
        SCOPED_TRACE(std::to_string(nearTargets) + " near targets");
        // The first archer stands at z = 40 and the second at 0. The first case's enemies survive,
        // and this distance keeps them out of the second archer's near targets.
        const Vector3 at(0, 0, 20.0f * nearTargets);
        auto* archer = Spawn<Archer>(ArmyType::Player, at, Quiet());
        std::vector<Knight*> enemies;
        for (int i = 0; i < nearTargets; ++i) enemies.push_back(Enemy(at + Vector3(1.5f, 0, 0.5f * i)));
        archer->FindTargets();
        ASSERT_EQ(archer->NearTargets().size(), static_cast<std::size_t>(nearTargets));
        // The spawned archer has its own copy of the attack, so it is fetched from the archer; the
        // template's attack would not show what the skill changes.
        auto* shots = archer->GetComponent<ProjectileAttack>();
        shots->SetCustomProjectile(arrow);  // as a projectile-changing skill would have

        archer->GetComponent<ArcherMultiarrowSkill>()->UseSkill(*Command(archer), archer);
        // The steps stop at 0.45 and then 0.55 seconds, which puts the delay between the two
        // checks.
        StepSeconds(0.45f);
        EXPECT_EQ(Taken<ArrowMultiarrow>(), 0) << "nothing before the delay";
        EXPECT_EQ(shots->CustomProjectile(), arrow);
        StepSeconds(0.1f);
        EXPECT_EQ(Taken<ArrowMultiarrow>(), nearTargets) << "one shot per near target, at most the count";
        EXPECT_EQ(shots->CustomProjectile(), nullptr);
        // This gives the arrows time to land and return to their pool, which the next case relies
        // on when it expects none taken. Each enemy ends at 90, the loss from one arrow.
        StepSeconds(2.0f);
        for (Knight* enemy : enemies) EXPECT_FLOAT_EQ(enemy->EntityData.CurrentHitPoints, 90.0f);
        archer->ReturnToPool();
    }
}

TEST_F(ActiveSkillsTest, TheBubbleSkillWaitsWithFullEnergyWhileTheTargetIsAnEnemy) {
    // The skill gets no attack and no bubble here, since only the decision to use it and the
    // energy it costs are checked.
    AddTo<ClericBubbleSkill>(knightTemplate);
    MortalEntityStats stats = Quiet();
    stats.SkillData.MaxEnergy = 10.0f;
    auto* cleric = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
    auto* enemy = Enemy(Vector3(1.5f, 0, 0));
    auto* ally = Spawn<Archer>(ArmyType::Player, Vector3(-1.5f, 0, 0), Quiet());
    // This fills the energy to its maximum of 10, so a refusal can only come from the target. A
    // refused use must keep all 10 for a later target, while an accepted one spends them.
    cleric->UpdateEnergy(10.0f);

    EXPECT_FALSE(cleric->TryUseSkill(*Command(cleric), enemy));
    EXPECT_FLOAT_EQ(cleric->GetCurrentEnergy(), 10.0f);
    EXPECT_TRUE(cleric->TryUseSkill(*Command(cleric), ally));
    EXPECT_FLOAT_EQ(cleric->GetCurrentEnergy(), 0.0f);
}

TEST_F(ActiveSkillsTest, TheBubbleSkillShieldsTheClericsWoundedAllyWithAHarmlessBolt) {
    auto* bolt = pools.AddTemplate<ClericBolt>();
    auto* bubble = pools.AddTemplate<ClericBubbleBolt>();
    Cleric* clericTemplate = pools.AddUnitTemplate<Cleric>("GroundUnit");
    auto* attack = AddTo<ProjectileAttack>(clericTemplate, R"({"ProjectileReference": )" + IdOf(bolt) + "}");
    AddTo<ClericBubbleSkill>(clericTemplate, R"({"_projectileAttack": )" + IdOf(attack) +
                                                 R"(, "_bubbleProjectile": )" + IdOf(bubble) + "}");
    auto* cleric = Spawn<Cleric>(ArmyType::Player, Vector3(0, 0, 0), Quiet());
    auto* ally = Spawn<Archer>(ArmyType::Player, Vector3(1.5f, 0, 0), Quiet());
    // The ally is wounded first to give the cleric a reason to choose it. The loss of 50 also
    // serves at the end: hit points still at 50 show that the bolt neither hurt nor healed.
    ally->Hit(50.0f);
    cleric->FindTargets();
    ASSERT_EQ(cleric->GetTargetForAttack(), ally);

    cleric->GetComponent<ClericBubbleSkill>()->UseSkill(*Command(cleric), ally);
    StepSeconds(0.55f);
    EXPECT_EQ(Taken<ClericBubbleBolt>(), 1);
    EXPECT_EQ(cleric->GetComponent<ProjectileAttack>()->CustomProjectile(), nullptr);
    // The bolt needs time to fly, so the world is stepped until the shield appears, with a limit
    // of 120; if it never does, the check after it fails.
    StepUntil([&] { return ally->EntityData.CurrentShieldPoints > 0.0f; }, 120);
    EXPECT_GT(ally->EntityData.CurrentShieldPoints, 0.0f);
    EXPECT_FLOAT_EQ(ally->EntityData.CurrentHitPoints, 50.0f) << "the bolt deals nothing";
}

TEST_F(ActiveSkillsTest, AWhirlwindStrikesAllAroundAfterItsDelayAndFlingsTheFartherFaster) {
    AddTo<KnightWhirlwindSkill>(knightTemplate);  // 360°, reach 2 × the attack radius 2, three times the power
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), Quiet());
    auto* ahead = Enemy(Vector3(1.5f, 0, 0));
    auto* behind = Enemy(Vector3(0, 0, -3.0f));
    auto* beyond = Enemy(Vector3(5.5f, 0, 0));
    knight->FindTargets();
    // All three enemies are near targets, but the reach is 2 x 2 = 4. Those at 1.5 and 3 are
    // struck and the one at 5.5 is not, so being a near target is not enough.
    ASSERT_EQ(knight->NearTargets().size(), 3u);

    knight->GetComponent<KnightWhirlwindSkill>()->UseSkill(*Command(knight), ahead);
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(ahead->EntityData.CurrentHitPoints, 100.0f) << "nothing before the delay";
    EXPECT_EQ(Taken<WhirlwindParticle>(), 0);
    // Stepping ends as soon as the blow lands, so the velocities are read before later frames can
    // change them.
    StepUntil([&] { return ahead->EntityData.CurrentHitPoints < 100.0f; }, 10);

    EXPECT_FLOAT_EQ(ahead->EntityData.CurrentHitPoints, 70.0f);
    EXPECT_FLOAT_EQ(behind->EntityData.CurrentHitPoints, 70.0f);
    EXPECT_FLOAT_EQ(beyond->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_EQ(Taken<WhirlwindParticle>(), 1);
    // Away from the knight, twice as fast at twice the distance.
    EXPECT_GT(ahead->InteractionVelocity.x, 0.0f);
    EXPECT_LT(behind->InteractionVelocity.z, 0.0f);
    // The enemies stand 1.5 and 3 units away, so the speeds should differ by 3 / 1.5 = 2.
    EXPECT_NEAR(behind->InteractionVelocity.magnitude() / ahead->InteractionVelocity.magnitude(), 2.0f, 1e-3f);
}

TEST_F(ActiveSkillsTest, ADelayedSkillNeverStrikesOnceItsHostIsBackInItsPool) {
    AddTo<KnightWhirlwindSkill>(knightTemplate);
    auto* knight = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), Quiet());
    auto* enemy = Enemy(Vector3(1.5f, 0, 0));
    knight->FindTargets();
    knight->GetComponent<KnightWhirlwindSkill>()->UseSkill(*Command(knight), enemy);
    // The knight leaves at 0.2 seconds, before the delay is over, and the same object is then
    // spawned again. The following second goes well past the delay, so a pending blow that
    // survived the return would show.
    StepSeconds(0.2f);
    knight->ReturnToPool();
    ASSERT_EQ(Spawn<Knight>(ArmyType::Enemy, Vector3(0, 0, 0), Quiet()), knight) << "taken again, for the other side";
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(enemy->EntityData.CurrentHitPoints, 100.0f);
    // The knight is now on the enemy's own side, so a late whirlwind might hurt nobody. Counting
    // the effect catches that case too.
    EXPECT_EQ(Taken<WhirlwindParticle>(), 0);
}

TEST_F(ActiveSkillsTest, AHeroBlowAheadThrowsEachVictimToItsOwnSide) {
    AddTo<KnightHeroSkill>(knightTemplate);  // centred 2 ahead, three times the power
    auto* hero = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), Quiet());
    // The two victims stand one unit to either side of the blow's centre at (0, 0, 2).
    auto* left = Enemy(Vector3(-1.0f, 0, 2.0f));
    auto* right = Enemy(Vector3(1.0f, 0, 2.0f));
    hero->FindTargets();
    hero->GetComponent<KnightHeroSkill>()->UseSkill(*Command(hero), right);
    StepUntil([&] { return right->EntityData.CurrentHitPoints < 100.0f; }, 60);

    EXPECT_FLOAT_EQ(left->EntityData.CurrentHitPoints, 70.0f);
    EXPECT_FLOAT_EQ(right->EntityData.CurrentHitPoints, 70.0f);
    // The hero turns toward its target meanwhile, so the throws are checked
    // against each other: both along the hero's right line, opposite, each
    // away toward the victim's own side.
    const Vector3 toLeft = left->InteractionVelocity;
    const Vector3 toRight = right->InteractionVelocity;
    // The cross product is the two speeds times the sine of the angle between them, so the limit
    // allows a sine of 0.01, a little over half a degree off a common line.
    EXPECT_NEAR(Vector3::Cross(toLeft, toRight).magnitude(), 0.0f, 1e-2f * toLeft.magnitude() * toRight.magnitude());
    // The comparison is strict, so it also fails when a victim was not thrown at all; the check
    // above would accept a zero velocity.
    EXPECT_LT(Vector3::Dot(toLeft, toRight), 0.0f);
    EXPECT_GT(Vector3::Dot(toLeft, left->Position() - hero->Position()), 0.0f);
    EXPECT_GT(Vector3::Dot(toRight, right->Position() - hero->Position()), 0.0f);
    EXPECT_EQ(Taken<SpellKnightHeroParticle>(), 2) << "one shock per thrown victim";
}

TEST_F(ActiveSkillsTest, AFireCircleStrikesEveryEnemyWithinItsRadius) {
    AddTo<PyroBotCircleSkill>(knightTemplate, R"({"_radius": 3, "_damageFactor": 2})");
    auto* pyro = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), Quiet());
    auto* inside = Enemy(Vector3(0, 0, 2.0f));
    auto* outside = Enemy(Vector3(0, 0, -4.5f));
    // The ally is nearer than the struck enemy, 1 unit against a radius of 3, so only its side can
    // spare it.
    auto* ally = Spawn<Archer>(ArmyType::Player, Vector3(1.0f, 0, 0), Quiet());
    pyro->GetComponent<PyroBotCircleSkill>()->UseSkill(*Command(pyro), inside);
    StepSeconds(0.6f);

    // Twice the power of 10 takes 20 from the enemy at 2 units, while the one at 4.5 lies outside
    // the radius.
    EXPECT_FLOAT_EQ(inside->EntityData.CurrentHitPoints, 80.0f);
    EXPECT_FLOAT_EQ(outside->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_FLOAT_EQ(ally->EntityData.CurrentHitPoints, 100.0f);
    EXPECT_EQ(Taken<SpellFireCircleParticle>(), 1);
}

}  // namespace
