/*
 * Plays whole episodes on a baked battlefield with rocks: two units that seek each other out and
 * fight, and one that is pushed over the edge. The fixture builds the field and bakes it before
 * any unit is made, so paths lead round the obstacles. Both tests step the world until a unit
 * dies, with a time limit, and then give the dead unit 3 s to get back to its pool.
 */
#include "entities/units/Character.h"

#include "tests/entities/units/CharacterTestWorld.h"
#include "tests/support/TestBattlefield.h"

#include <engine/physics/Rigidbody.h>

using namespace CharacterTests;
using TestSupport::TestBattlefield;

namespace {

class CharacterBattlefieldTest : public CharacterWorldTest {
protected:
    void SetUp() override {
        CharacterWorldTest::SetUp();
        field = TestBattlefield::Build();
        TestBattlefield::Bake(field);
    }
    // Looks at x and z only, so height plays no part. The comparisons are strict, and a point
    // exactly on a rock's face counts as outside.
    bool InsideARock(Vector3 position) const {
        for (const Bounds& rock : field.obstacles) {
            if (position.x > rock.min().x && position.x < rock.max().x && position.z > rock.min().z &&
                position.z < rock.max().z)
                return true;
        }
        return false;
    }
    TestBattlefield::Layout field;
};

TEST_F(CharacterBattlefieldTest, TwoUnitsWalkRoundTheRidgeToEachOtherFightAndTheLoserSinksBackIntoItsPool) {
    WalkingKnight* south = Walker(field.startPoints[0], 3.0f, ArmyType::Player, 150.0f);
    WalkingKnight* north = Walker(field.startPoints[1], 3.0f, ArmyType::Enemy);
    // Each unit is the other's target, so both set out and meet on the way.
    sequence.targets = {{south, north}, {north, south}};
    int returns = 0;
    for (WalkingKnight* unit : {south, north}) {
        // One counter serves both units, so a final count of 1 also says that the winner was not
        // returned.
        unit->OnReturnedToPoolEvent +=
            Handler<MortalEntity*>::Closure(1, [&returns](MortalEntity*) { ++returns; }, "counter");
    }
    // Starts true and is only ever cleared, so one bad frame anywhere on the walk fails the check.
    bool crossedInAGap = true;
    Vector3 last = south->Position();
    const int frames = StepUntil(
        [&] {
            const Vector3 now = south->Position();
            if (InsideARock(now) || InsideARock(north->Position())) crossedInAGap = false;
            // A change of sign in z between two frames means that south has crossed the middle
            // line, where x must be 2 to 6 away from the centre. Going from z = -0.02 to 0.03 at x
            // = 4 passes, at x = 0 it does not.
            if ((last.z < 0.0f) != (now.z < 0.0f) && (std::abs(now.x) < 2.0f || std::abs(now.x) > 6.0f))
                crossedInAGap = false;
            last = now;
            return !south->IsAlive() || !north->IsAlive();
        },
        60 * 90);
    // StepUntil also ends at its frame limit, so a death has to be confirmed before the rest means
    // anything.
    ASSERT_TRUE(!south->IsAlive() || !north->IsAlive()) << "they met and fought within 90 s";
    EXPECT_GT(frames, 60 * 5) << "a walk of some 50 units";
    EXPECT_TRUE(crossedInAGap) << "round the rocks, through a gap of the ridge";

    EXPECT_TRUE(south->IsAlive()) << "the stronger wins";
    WalkingKnight* loser = north;
    World::StepFrames(60 * 3);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(loser->gameObject()->activeSelf()) << "sunk and back in its pool";
}

TEST_F(CharacterBattlefieldTest, AUnitKnockedOffTheFieldFallsAndDiesBelowTheDepthLimit) {
    // Speed 0 keeps the unit where it is put, near the edge, so only the push can carry it off.
    WalkingKnight* unit = Walker(Vector3(18, 0, -20), 0.0f);
    unit->Rigidbody->SetUseGravity(true);
    int returns = 0;
    unit->OnReturnedToPoolEvent +=
        Handler<MortalEntity*>::Closure(1, [&returns](MortalEntity*) { ++returns; }, "counter");
    // The unit has to be grounded before the push, or the fall would not start from the field.
    World::StepFrames(30);
    ASSERT_TRUE(unit->IsGrounded());
    unit->ApplyInteractionVelocity(Vector3(3, 0, 0));
    StepUntil([&] { return !unit->IsAlive(); }, 60 * 10);
    EXPECT_FALSE(unit->IsAlive());
    EXPECT_LT(unit->Rigidbody->position().y, Character::FALL_DEATH_HEIGHT);
    EXPECT_GT(unit->Rigidbody->position().x, TestBattlefield::WIDTH / 2) << "beyond the field's edge";
    World::StepFrames(60 * 3);
    EXPECT_EQ(returns, 1);
}

}  // namespace
