/*
 * Covers the two forms of splash: a cone from a centre toward the main enemy, and a full circle
 * around the host. The cone tests fill the host's near targets with FindTargets after placing
 * their victims and before attacking. Losses show which factor was used: attack power 10 gives 7
 * for the modificator's own splash, and 5 where a test passes 0.5. No test steps frames, so the
 * host adds no attacks of its own.
 */
#include "entities/combat/SplashAttack.h"

#include "entities/combat/StunAttack.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace CombatTests;

namespace {

class SplashAttackTest : public ModificatorWorldTest {
protected:
    /// The host one unit up, level with the middle of the victims' capsules,
    /// so every closest point lies in the horizontal plane through it.
    static constexpr float HOST_HEIGHT = 1.0f;

    /// An enemy `distance` from the host's foot, `degrees` off the +x axis.
    Archer* VictimAt(float degrees, float distance) {
        const float radians = degrees * 3.14159265f / 180.0f;
        return Victim(Vector3(distance * std::cos(radians), 0.0f, distance * std::sin(radians)));
    }
};

TEST_F(SplashAttackTest, TheConeTakesHalfItsOpeningEachSideAndTheReachOfTheHostsRadius) {
    Knight* host = PlaceHost<SplashAttack>(Vector3(0, HOST_HEIGHT, 0));
    Archer* enemy = VictimAt(0.0f, 4.0f);
    struct Case {
        const char* name;
        float degrees;
        float distance;  // the closest point is half a unit nearer
        bool splashed;
    };
    // The angles 7 and 8 bracket half of a 15 degree opening, and the attack radius of 5 sets the
    // reach: at distance 5.6 the closest point is 5.1 away, just outside, while at 4.5 it is 4, so
    // there only the angle decides.
    const Case cases[] = {
        {"7 degrees in", 7.0f, 3.0f, true},
        {"7 degrees the other side", -7.0f, 2.0f, true},
        {"8 degrees out", 8.0f, 4.5f, false},
        {"far off the line", 40.0f, 3.0f, false},
        {"on the line beyond the reach", 0.0f, 5.6f, false},
    };
    std::vector<Archer*> victims;
    for (const Case& c : cases) victims.push_back(VictimAt(c.degrees, c.distance));
    host->FindTargets();
    // The main enemy and all five victims, even the one beyond the reach, are near targets, so one
    // left unhurt below was spared by the splash, not missed by the search.
    ASSERT_EQ(host->NearTargets().size(), 6u);

    auto command = Blow(host, 2.0f);  // a critical attack: the splash has a factor of its own
    host->StartAttackHit(*command, enemy);

    // The factor 2 goes only into the direct hit: 10 * 2 = 20 here, but 7 and not 14 for the
    // splashed ones.
    EXPECT_FLOAT_EQ(Lost(enemy), 20.0f) << "the main target takes the attack, not the splash";
    for (std::size_t i = 0; i < victims.size(); ++i)
        EXPECT_FLOAT_EQ(Lost(victims[i]), cases[i].splashed ? 7.0f : 0.0f) << cases[i].name;
}

TEST_F(SplashAttackTest, ACentreOnTheMainEnemyLeavesNoDirectionSoEveryLivingTargetInReachIsHit) {
    Knight* host = PlaceHost<>(Vector3(0, HOST_HEIGHT, 0));
    Archer* enemy = VictimAt(0.0f, 4.0f);
    Archer* beside = Victim(Vector3(0, 0, 3));
    Archer* behindTheHost = Victim(Vector3(-1, 0, 0));    // 4.5 from the centre
    Archer* dead = Victim(Vector3(2, 0, 2));
    Archer* outOfReach = Victim(Vector3(-3, 0, -3));      // about 6.7 from the centre
    host->FindTargets();
    ASSERT_EQ(host->NearTargets().size(), 5u);
    // It dies only after the search has counted it, about 2.5 from the centre, so being dead is
    // the one reason for it to be left out.
    dead->Die();

    // The centre lies on the enemy's own surface, so the line from it to the enemy has no length
    // and the 15 degree opening has nothing to turn around.
    const Vector3 center = enemy->GetClosestPoint(host->Position());
    auto command = Blow(host);
    std::vector<MortalEntity*> targets;
    SplashAttack::ApplySplash(host, *command, enemy, center, false, 15.0f, 1.0f, 0.5f, targets);

    auto contains = [&targets](MortalEntity* entity) {
        return std::find(targets.begin(), targets.end(), entity) != targets.end();
    };
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_TRUE(contains(beside) && contains(behindTheHost));
    EXPECT_FLOAT_EQ(Lost(beside), 5.0f);
    EXPECT_FLOAT_EQ(Lost(behindTheHost), 5.0f);
    EXPECT_FLOAT_EQ(Lost(outOfReach), 0.0f);
    EXPECT_FLOAT_EQ(Lost(enemy), 0.0f) << "the main enemy only when asked for";

    SplashAttack::ApplySplash(host, *command, enemy, center, true, 15.0f, 1.0f, 0.5f, targets);
    EXPECT_TRUE(contains(enemy));
}

TEST_F(SplashAttackTest, OnlyTheStartAndMainTargetApplyTypesSplash) {
    Knight* host = PlaceHost<SplashAttack>(Vector3(0, HOST_HEIGHT, 0));
    auto* splash = host->gameObject()->GetComponent<SplashAttack>();
    Archer* enemy = VictimAt(0.0f, 3.0f);
    // 5 degrees off the line to the enemy and in reach, so the apply type alone decides whether it
    // is hurt.
    Archer* bystander = VictimAt(5.0f, 4.0f);
    host->FindTargets();
    Pool* particles = pools.PoolOf<SplashParticle>();

    struct Case {
        ModificationApplyType type;
        bool splashes;
    };
    for (const Case& c : {Case{ModificationApplyType::None, false}, Case{ModificationApplyType::AttackStart, true},
                          Case{ModificationApplyType::MainTargetAttackHit, true},
                          Case{ModificationApplyType::AttackHit, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        splash->SplashApplyType = c.type;
        const float enemyBefore = Lost(enemy);
        const float bystanderBefore = Lost(bystander);
        const int particlesBefore = particles->TakenCount();

        host->StartAttackHit(*Blow(host), enemy);

        EXPECT_FLOAT_EQ(Lost(enemy) - enemyBefore, 10.0f);
        EXPECT_FLOAT_EQ(Lost(bystander) - bystanderBefore, c.splashes ? 7.0f : 0.0f);
        EXPECT_EQ(particles->TakenCount() - particlesBefore, c.splashes ? 1 : 0);
    }
}

TEST_F(SplashAttackTest, ARadiusHitStrikesEveryOtherSideAroundTheHostWithoutItsModificators) {
    // The StunAttack is here as a probe: had the radius hit run the host's attack-hit stage, a
    // victim would be stunned.
    Knight* host = PlaceHost<StunAttack>(Vector3(0, 0, 0));
    Archer* near = Victim(Vector3(1.5f, 0, 0));
    Archer* alsoNear = Victim(Vector3(0, 0, -2));
    Archer* friendly = Victim(Vector3(-1.5f, 0, 0), ArmyType::Player);
    Archer* far = Victim(Vector3(4, 0, 0));

    SplashAttack::ApplyRadiusDamage(host, 2.0f, 0.5f);

    EXPECT_FLOAT_EQ(Lost(near), 5.0f);
    EXPECT_FALSE(near->IsStunned()) << "no attack-hit stage";
    EXPECT_FLOAT_EQ(Lost(alsoNear), 5.0f);
    EXPECT_FLOAT_EQ(Lost(friendly), 0.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
    // The army passed is the attacker's, so Enemy collects Players; the host, itself a Player at
    // the centre, is not in the list.
    EXPECT_EQ(SplashAttack::CollectEnitites(Vector3(0, 0, 0), 2.0f, ArmyType::Enemy),
              (std::vector<MortalEntity*>{friendly})) << "the other side of an enemy host";
}

}  // namespace
