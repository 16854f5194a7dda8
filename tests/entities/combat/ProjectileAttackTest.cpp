/*
 * Follows one shot of a ProjectileAttack from the host to its target or to a reserved point.
 * StartAttackHit fires a PlainShot from the pool and deals no damage itself; the loss comes when
 * the shot arrives some frames later. Both tests inspect the shot before stepping a frame, while
 * start and target are as they were at launch. Shooter builds the host, with a muzzle child if
 * asked.
 */
#include "entities/combat/ProjectileAttack.h"

#include "entities/combat/ProjectilePosition.h"
#include "entities/combat/projectiles/ProjectileTypes.h"

#include "tests/entities/combat/ModificatorTestWorld.h"
#include "tests/entities/combat/ProjectileShots.h"

#include <engine/render/RenderTypes.h>

using namespace CombatTests;

namespace {

/// Stats of a host that never starts an attack of its own.
MortalEntityStats ShooterStats() {
    MortalEntityStats stats = HostStats();
    stats.AggroRadius = 0.1f;
    return stats;
}

class ProjectileAttackTest : public ShotWorldTest {
protected:
    /// A shooter whose ProjectileAttack fires PlainShots; `muzzle`, when
    /// given, is the local position of a ProjectilePosition child.
    Knight* Shooter(Vector3 position, const std::string& fields = "{}", const Vector3* muzzle = nullptr) {
        return PlaceHost<ProjectileAttack>(position, ShooterStats(), [&](GameObject* object) {
            auto* attack = object->GetComponent<ProjectileAttack>();
            SetFields(*attack, "{\"ProjectileReference\": " + RefTo(plainTemplate) + "}");
            SetFields(*attack, fields);
            if (muzzle == nullptr) return;
            GameObject* child = GameObject::Create("Muzzle");
            child->transform()->SetParent(object->transform(), false);
            child->transform()->SetLocalPosition(*muzzle);
            child->AddComponent<ProjectilePosition>();
        });
    }

    /// The shots of the PlainShot pool in flight.
    std::vector<PlainShot*> Flying() {
        // Passing false leaves out the inactive copies waiting in the same container.
        return pools.PoolOf<PlainShot>()->Container()->GetComponentsInChildren<PlainShot>(false);
    }

};

TEST_F(ProjectileAttackTest, TheShotCarriesTheBlowAndItsDamageIsReadAtTheImpact) {
    Knight* host = Shooter(Vector3(0, 0, 0));
    // The zero loss below depends on this: the projectile attack takes the place of the host's
    // ordinary hit.
    ASSERT_TRUE(host->OverridedAttackSequence());
    Archer* enemy = Victim(Vector3(0, 0, 9));

    host->StartAttackHit(*Blow(host), enemy);
    EXPECT_FLOAT_EQ(Lost(enemy), 0.0f) << "no direct hit";
    const std::vector<PlainShot*> shots = Flying();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->StartPosition(), Vector3(0, 1, 0)) << "one unit above the host without a muzzle";
    EXPECT_EQ(shots[0]->Target(), enemy);

    // A rage that lands while the shot is in the air doubles its blow.
    host->EntityData.AddStatsModifier(
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::Multiply, 2.0f));
    StepUntil([&] { return Lost(enemy) > 0.0f; }, 400);
    // The blow was made at factor 1 before the modifier came, so 10 * 2 = 20 shows that the power
    // is read on impact; a value fixed at launch would give 10.
    EXPECT_FLOAT_EQ(Lost(enemy), 20.0f);
    StepUntil([&] { return pools.PoolOf<PlainShot>()->TakenCount() == 0; }, 100);
    EXPECT_EQ(pools.PoolOf<PlainShot>()->TakenCount(), 0) << "the shot went back to its pool";
}

TEST_F(ProjectileAttackTest, AShotAtTheReservedPointStartsAtTheMuzzleAndReleasesTheReservation) {
    const Vector3 muzzle(0, 2, 1);
    Knight* host = Shooter(Vector3(0, 0, 0), "{\"_destinationType\": 1}", &muzzle);
    ASSERT_EQ(host->gameObject()->GetComponent<ProjectileAttack>()->GetDestinationType(),
              DestinationType::TargetPosition);
    Archer* enemy = Victim(Vector3(0, 0, 9));
    // Reserve first, move second: the reservation keeps (0, 0, 9) while the enemy goes on to (3,
    // 0, 9), so the two points can be told apart.
    enemy->SnapPosition(host);
    enemy->transform()->SetPosition(Vector3(3, 0, 9));

    host->StartAttackHit(*Blow(host), enemy);

    const std::vector<PlainShot*> shots = Flying();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->StartPosition(), Vector3(0, 2, 1));
    EXPECT_EQ(shots[0]->TargetPosition(), Vector3(0, 0, 9)) << "where the enemy stood when it was reserved";
    EXPECT_EQ(shots[0]->Target(), nullptr);
    // With no reservation the call falls back to the current position, (3, 0, 9); one still held
    // would give (0, 0, 9).
    EXPECT_EQ(enemy->GetSnapPosition(host, false), enemy->Position()) << "the reservation is used up";
}

}  // namespace
