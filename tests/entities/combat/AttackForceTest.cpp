/*
 * Checks that a hit by an AttackForce host pushes its victim level and away from the blow's centre
 * and lifts it, reading the velocities straight after ApplyAttackHit, before any frame passes.
 */
#include "entities/combat/AttackForce.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <engine/physics/Rigidbody.h>

using namespace CombatTests;

namespace {

class AttackForceTest : public ModificatorWorldTest {};

TEST_F(AttackForceTest, CharactersHitArePushedAwayFromTheCentreAndUp) {
    Knight* host = PlaceHost<AttackForce>(Vector3(0, 0, -20));
    struct Case {
        const char* name;
        Vector3 victim;
        Vector3 center;
    };
    const Case cases[] = {
        {"east of the centre", Vector3(3, 0, 0), Vector3(1, 0, 0)},
        {"south-west of it", Vector3(-2, 0, -2), Vector3(0, 0, 0)},
        {"on it", Vector3(4, 0, 4), Vector3(4, 0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Archer* victim = Victim(c.victim);
        host->ApplyAttackHit(*Blow(host), victim, c.center);
        const Vector3 away = c.victim - c.center;
        const Vector3 push = victim->InteractionVelocity;
        if (away == Vector3::zero()) {
            EXPECT_EQ(push, Vector3::zero()) << "only lifted";
        } else {
            // A positive dot product rules out a push toward the centre, and a near-zero cross
            // product any sideways part: in the first case away is (2, 0, 0), so the push must lie
            // along +x.
            EXPECT_GT(Vector3::Dot(push, away), 0.0f);
            EXPECT_NEAR(Vector3::Cross(push, away).magnitude(), 0.0f, 1e-4f);
        }
        EXPECT_GT(victim->Rigidbody.Get()->velocity().y, 0.0f);
        EXPECT_FLOAT_EQ(Lost(victim), 10.0f);
    }
}

}  // namespace
