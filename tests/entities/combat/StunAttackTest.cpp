/*
 * Checks that StunAttack and FrostAttack stun one entity per cooldown, whichever is hit first once
 * it has run out. Time moves only through StepTo, in frames of 0.05 s, and the host stands 20
 * units off so that it does not attack in those frames. A cooldown of 2 s underlies the figures in
 * both tests.
 */
#include "entities/combat/FrostAttack.h"
#include "entities/combat/StunAttack.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <vector>

using namespace CombatTests;

namespace {

class StunAttackTest : public ModificatorWorldTest {
protected:
    /// Attacks 0 s, 1 s and 2.5 s after the host was placed, each hitting two fresh victims (an
    /// entity is stunned once per use, so fresh ones show every stun given);
    /// whether each victim was stunned, in hit order.
    std::vector<bool> AttacksAtZeroOneAndTwoAndAHalf(Knight* host) {
        std::vector<bool> stunned;
        const float start = Time::time();
        float x = 1.0f;
        for (float at : {0.0f, 1.0f, 2.5f}) {
            StepTo(start + at);
            Archer* first = Victim(Vector3(x, 0, 0));
            Archer* second = Victim(Vector3(x, 0, 2));
            x += 1.0f;
            host->ApplyAttackHit(*Blow(host), first, host->Position());
            host->ApplyAttackHit(*Blow(host), second, host->Position());
            stunned.push_back(first->IsStunned());
            stunned.push_back(second->IsStunned());
        }
        return stunned;
    }
};

TEST_F(StunAttackTest, OneStunPerCooldownGoesToTheFirstEntityHitAfterIt) {
    // The stun at 0 s goes to the first victim and blocks the second; at 1 s about one second is
    // left, so neither is stunned; by 2.5 s it has run out and the first is stunned again.
    const std::vector<bool> expected{true, false, false, false, true, false};
    {
        SCOPED_TRACE("stun");
        Knight* host = PlaceHost<StunAttack>(Vector3(0, 0, -20));
        EXPECT_EQ(AttacksAtZeroOneAndTwoAndAHalf(host), expected);
        EXPECT_EQ(pools.PoolOf<FrostParticle>()->TakenCount(), 0);
    }
    {
        SCOPED_TRACE("frost");
        Knight* host = PlaceHost<FrostAttack>(Vector3(0, 0, -20));
        EXPECT_EQ(AttacksAtZeroOneAndTwoAndAHalf(host), expected) << "its countdown began when it was enabled";
        EXPECT_EQ(pools.PoolOf<FrostParticle>()->TakenCount(), 2) << "frost on each stunned entity";
    }
}

TEST_F(StunAttackTest, TheCooldownStartsAfreshWhenTheModificatorIsEnabledAgain) {
    Knight* host = PlaceHost<StunAttack>(Vector3(0, 0, -20));
    auto* stun = host->gameObject()->GetComponent<StunAttack>();
    host->ApplyAttackHit(*Blow(host), Victim(Vector3(1, 0, 0)), host->Position());
    ASSERT_FALSE(stun->CanStun());
    StepTo(0.5f);
    // Two seconds less the 0.5 passed; the tolerance is just over one frame of 0.05 s, by which
    // StepTo may overshoot.
    EXPECT_NEAR(stun->StunTimer(), 1.5f, 0.051f) << "scaled time counts it down";

    stun->SetEnabled(false);
    stun->SetEnabled(true);
    // About 1.5 s were still to run, so only the re-enabling can have made it ready.
    EXPECT_TRUE(stun->CanStun());
    Archer* next = Victim(Vector3(2, 0, 0));
    host->ApplyAttackHit(*Blow(host), next, host->Position());
    EXPECT_TRUE(next->IsStunned());
}

}  // namespace
