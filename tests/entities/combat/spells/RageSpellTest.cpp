/*
 * Casts rage over knights that do not fight and reads their stats, attack timer and rage look. A
 * cast multiplies the stats of the side's knights present at that moment, and the spell stays
 * active until 5 s pass or castle looting starts, then undoes its own share and returns to its
 * pool. The stats stack over several casts while the look is a single flag, so the tests check the
 * two separately.
 */
#include "entities/combat/spells/RageSpell.h"

#include "entities/framework/EntityTimer.h"
#include "entities/units/Character.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <gtest/gtest.h>

using namespace SpellTests;

namespace {

class RageSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        AddSpell<RageSpell>(nullptr, 0.0f, false);
    }

    /// A knight that fights nobody: attack power 10, speed 1, attack time 1.
    Character* Calm(ArmyType side, Vector3 position) {
        MortalEntityStats stats = FighterStats(100.0f, 10.0f);
        // With no aggro radius the knights find nobody to fight, which leaves their stats and
        // timers to the spell alone.
        stats.AggroRadius = 0.0f;
        stats.MoveSpeed = 1.0f;
        return Spawn<Knight>(side, position, stats);
    }

    // Power and speed grow with the factor and the attack time shrinks by it: a factor of 2 gives
    // 20, 2 and 0.5. The look is passed separately because it can be off while a boost still
    // holds.
    static void ExpectBoost(Character* knight, float factor, bool rage) {
        const MortalEntityStats& stats = knight->EntityData.CurrentStats;
        EXPECT_FLOAT_EQ(stats.AttackPower, 10.0f * factor);
        EXPECT_FLOAT_EQ(stats.MoveSpeed, 1.0f * factor);
        EXPECT_FLOAT_EQ(stats.AttackInfo.AttackTime, 1.0f / factor);
        EXPECT_FLOAT_EQ(knight->AttackTimer()->GetCycleTime(), 1.0f / factor) << "the attack time is applied";
        EXPECT_EQ(knight->IsRage(), rage);
    }

    RageSpell* CastRage() {
        // The spell's power is 0, so the boost checked later cannot come from it.
        auto* rage = Cast<RageSpell>(ArmyType::Player, Vector3(0, 0, 0), 0.0f);
        rage->ApplySpell(Vector3(30, 0, 30));  // the point plays no part
        return rage;
    }
};

TEST_F(RageSpellTest, OverlappingRagesEachTakeOffOnlyTheirOwnModifiersButTheFirstEndsTheLook) {
    Character* knight = Calm(ArmyType::Player, Vector3(0, 0, 0));
    Character* enemy = Calm(ArmyType::Enemy, Vector3(10, 0, 0));
    RageSpell* first = CastRage();
    const float firstCast = Time::time();
    ExpectBoost(knight, 2.0f, true);
    ExpectBoost(enemy, 1.0f, false);

    World::StepSeconds(2.0f);
    RageSpell* second = CastRage();
    ASSERT_NE(first, second);
    // Two active rages of 2 multiply to 4; they do not replace each other.
    ExpectBoost(knight, 4.0f, true);
    Character* late = Calm(ArmyType::Player, Vector3(-3, 0, 0));
    // Spawned after both casts, this knight gets nothing from either and must lose nothing when
    // they end.
    ExpectBoost(late, 1.0f, false);

    StepUntil([&] { return !first->IsActive(); }, 6 * 60);
    EXPECT_NEAR(Time::time() - firstCast, 5.0f, 0.05f);
    EXPECT_EQ(Taken<RageSpell>(), 1) << "the first is back in its pool";
    // The second rage still runs, so the factor falls from 4 to 2 and not to 1, yet the look is
    // already gone.
    ExpectBoost(knight, 2.0f, false);
    EXPECT_TRUE(second->IsActive());

    StepUntil([&] { return !second->IsActive(); }, 6 * 60);
    ExpectBoost(knight, 1.0f, false);
    ExpectBoost(late, 1.0f, false);
    EXPECT_EQ(Taken<RageSpell>(), 0);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Rage", "Rage"})) << "no spell-destinated event";
}

TEST_F(RageSpellTest, CastleLootingEndsAnActiveRageAtOnceAndNothingElse) {
    Character* knight = Calm(ArmyType::Player, Vector3(0, 0, 0));
    RageSpell* rage = CastRage();
    World::StepSeconds(1.0f);
    Raise(GameEvents::OnCastleLootingStarted);
    ExpectBoost(knight, 1.0f, false);
    EXPECT_FALSE(rage->IsActive());
    EXPECT_EQ(Taken<RageSpell>(), 0);

    // The pooled spell ignores later looting, and its tween never fires again.
    knight->SetRage(true);
    Raise(GameEvents::OnCastleLootingStarted);
    // The cast is 6 s old after this, past the 5 s at which its tween would have fired.
    World::StepSeconds(5.0f);
    EXPECT_TRUE(knight->IsRage());
    EXPECT_EQ(Taken<RageSpell>(), 0);
}

}  // namespace
