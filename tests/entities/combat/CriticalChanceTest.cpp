/*
 * Plays a CriticalChance and a ProjectileAttack on one host, where the first decides whether a
 * blow is critical and the second fires the shot. On a critical attack the command's damage factor
 * becomes 2 and the attack's custom projectile becomes the critical template. One test counts
 * criticals over many calls to the modificator alone; the other sends one blow through the host
 * and follows the shot to its impact.
 */
#include "entities/combat/CriticalChance.h"

#include "entities/combat/ProjectileAttack.h"
#include "entities/combat/projectiles/ProjectileTypes.h"

#include "tests/entities/combat/ModificatorTestWorld.h"
#include "tests/entities/combat/ProjectileShots.h"

#include <engine/math/Random.h>
#include <engine/render/RenderTypes.h>

#include <string>
#include <vector>

using namespace CombatTests;

namespace {

class CriticalChanceTest : public ShotWorldTest {
protected:
    void SetUp() override {
        ShotWorldTest::SetUp();
        criticalTemplate = pools.AddTemplate<CriticalShot>();
    }

    /// A shooter whose critical chance (first) hands its critical shot to its
    /// projectile attack (second).
    Knight* Shooter(float chance, const std::string& exceptions) {
        MortalEntityStats stats = HostStats();
        stats.AggroRadius = 0.1f;  // it never attacks on its own
        return PlaceHost<CriticalChance, ProjectileAttack>(Vector3(0, 0, 0), stats, [&](GameObject* object) {
            auto* attack = object->GetComponent<ProjectileAttack>();
            SetFields(*attack, "{\"ProjectileReference\": " + RefTo(plainTemplate) + "}");
            SetFields(*object->GetComponent<CriticalChance>(),
                      "{\"_chance\": " + std::to_string(chance) + ", \"_exceptionTypes\": " + exceptions +
                          ", \"_projectileAttack\": " + RefTo(attack) +
                          ", \"_criticalProjectile\": " + RefTo(criticalTemplate) + "}");
        });
    }

    CriticalShot* criticalTemplate = nullptr;
};

TEST_F(CriticalChanceTest, AboutOneAttackInTenIsCriticalUnlessTheTargetsKindOrGroupIsExcepted) {
    Archer* enemy = Victim(Vector3(0, 0, 9));
    struct Case {
        const char* name;
        std::vector<MortalEntityType> exceptions;
        int lowest;
        int highest;
    };
    // With a chance of 0.1, 1000 attacks give 100 criticals on average with a standard deviation
    // of about 9.5, so 70 to 130 leaves roughly three deviations each way; an excepted target must
    // give exactly none.
    const Case cases[] = {
        {"none", {}, 70, 130},
        {"another kind", {MortalEntityType::Wolf}, 70, 130},
        {"its kind", {MortalEntityType::Wolf, MortalEntityType::Archer}, 0, 0},
        {"its group", {MortalEntityType::GroundUnit}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string exceptions = "[";
        // Builds a JSON array such as [3, 5]; the length is 1 while only the bracket is there, so
        // the first number gets no comma.
        for (MortalEntityType type : c.exceptions)
            exceptions += (exceptions.size() > 1 ? ", " : "") + std::to_string(static_cast<int>(type));
        exceptions += "]";
        Random::InitState(17);
        Knight* host = Shooter(0.1f, exceptions);
        auto* critical = host->gameObject()->GetComponent<CriticalChance>();
        auto* attack = host->gameObject()->GetComponent<ProjectileAttack>();
        int criticals = 0;
        for (int i = 0; i < 1000; ++i) {
            // A fresh command per attack, because a critical leaves its factor of 2 on the command
            // and would make the next attack look critical too.
            auto command = Blow(host);
            critical->StartAttackHit(*command, enemy);
            const bool isCritical = command->DamageFactor == 2.0f;
            criticals += isCritical ? 1 : 0;
            // A plain attack after a critical one flies the default shot again.
            ASSERT_EQ(attack->CustomProjectile(), isCritical ? criticalTemplate : nullptr);
        }
        EXPECT_GE(criticals, c.lowest);
        EXPECT_LE(criticals, c.highest);
    }
}

TEST_F(CriticalChanceTest, ACriticalAttackFliesTheCriticalShotAndItsImpactDealsTheCriticalFactor) {
    Knight* host = Shooter(1.0f, "[]");
    Archer* enemy = Victim(Vector3(0, 0, 9));
    auto command = Blow(host, 1.0f);
    command->SetDamageFactor(3.0f);  // replaced, not multiplied

    host->StartAttackHit(*command, enemy);

    EXPECT_EQ(pools.PoolOf<CriticalShot>()->TakenCount(), 1);
    EXPECT_EQ(pools.PoolOf<PlainShot>()->TakenCount(), 0);
    StepUntil([&] { return Lost(enemy) > 0.0f; }, 400);
    // Attack power 10 times the critical factor 2; keeping the 3 would give 30 and multiplying
    // would give 60.
    EXPECT_FLOAT_EQ(Lost(enemy), 20.0f);
}

}  // namespace
