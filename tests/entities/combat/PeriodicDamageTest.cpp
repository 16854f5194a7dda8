/*
 * Tests damage that goes on ticking after the blow that caused it, for plain periodic damage and
 * for burns. The hosts come from BurningHost and stand 20 units away, so the only blows are those
 * the tests give with ApplyAttackHit. The tests then step scaled time and compare the victim's
 * loss with the blows plus 8 per tick.
 */
#include "entities/combat/AttackPeriodicDamage.h"
#include "entities/combat/BurnPeriodicDamage.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

using namespace CombatTests;

namespace {

class PeriodicDamageTest : public ModificatorWorldTest {
protected:
    /// A host of attack power 10 whose ticks are 4, doubled against Archers.
    template <class Periodic>
    Knight* BurningHost() {
        MortalEntityStats stats = HostStats();
        // Applies to the blow and the ticks alike: against an Archer the blow deals 10 * 2 = 20
        // and a tick 4 * 2 = 8.
        stats.DamageModifiers = {DamageModifier{MortalEntityType::Archer, 2.0f}};
        return PlaceHost<Periodic>(Vector3(0, 0, -20), stats, [](GameObject* object) {
            object->GetComponent<Periodic>()->Damage = 4.0f;
        });
    }

    /// Counts the blows that reach `entity` from now on.
    int* CountHits(MortalEntity* entity) {
        auto counter = std::make_shared<int>(0);
        // The fixture shares ownership with the handler, so the pointer returned stays valid until
        // the test ends even if the entity drops its handlers.
        _counters.push_back(counter);
        entity->OnHited += Handler<Vector3, AttackCommand*>::Closure(
            static_cast<int>(_counters.size()), [counter](Vector3, AttackCommand*) { ++*counter; }, "hits");
        return counter.get();
    }

    std::vector<std::shared_ptr<int>> _counters;
};

TEST_F(PeriodicDamageTest, TicksStopWhenTheVictimDiesOrLeavesTheUseItWasHitIn) {
    enum class AfterFirstTick { Nothing, Dies, Retaken };
    struct Case {
        const char* name;
        AfterFirstTick after;
        int laterTicks;
    };
    // Retaken first, while its copy is the pool's only one.
    for (const Case& c : {Case{"retaken", AfterFirstTick::Retaken, 0}, Case{"dies", AfterFirstTick::Dies, 0},
                          Case{"lives", AfterFirstTick::Nothing, 2}}) {
        SCOPED_TRACE(c.name);
        Knight* host = BurningHost<AttackPeriodicDamage>();
        Archer* victim = Victim(Vector3(1, 0, 0));
        const float start = Time::time();
        host->ApplyAttackHit(*Blow(host), victim, host->Position());
        EXPECT_FLOAT_EQ(Lost(victim), 20.0f) << "the blow itself";

        StepTo(start + 0.6f);
        EXPECT_FLOAT_EQ(Lost(victim), 28.0f) << "a tick deals Damage times the modifier";
        MortalEntity* watched = victim;
        if (c.after == AfterFirstTick::Dies) victim->Die();
        if (c.after == AfterFirstTick::Retaken) {
            victim->ReturnToPool();
            watched = Victim(Vector3(1, 0, 3));
            ASSERT_EQ(watched, victim) << "the same copy in a new use";
        }
        // Counting starts after the first tick and after any reuse of the copy, so a tick left
        // over from the old use would show up here.
        const int* later = CountHits(watched);
        StepTo(start + 3.0f);
        EXPECT_EQ(*later, c.laterTicks);
        // Surviving costs 20 + 3 * 8 = 44, while a retaken copy starts with full hit points and
        // must lose none.
        if (c.after != AfterFirstTick::Dies) EXPECT_FLOAT_EQ(Lost(watched), c.laterTicks == 2 ? 44.0f : 0.0f);
    }
}

TEST_F(PeriodicDamageTest, EachBurnTickShowsFlamesThatFollowTheVictimOneUnitUp) {
    Knight* host = BurningHost<BurnPeriodicDamage>();
    Archer* victim = Victim(Vector3(1, 0, 0));
    const float start = Time::time();
    host->ApplyAttackHit(*Blow(host), victim, host->Position());
    host->ApplyAttackHit(*Blow(host), victim, host->Position());  // a second burn runs beside the first
    StepTo(start + 1.8f);

    // Two blows of 20 and three ticks of 8 from each of the two burns: 40 + 48 = 88.
    EXPECT_FLOAT_EQ(Lost(victim), 40.0f + 6 * 8.0f);
    Pool* flames = pools.PoolOf<BurnParticle>();
    EXPECT_EQ(flames->TakenCount(), 6);
    victim->transform()->SetPosition(Vector3(2, 0, 2));
    // The flames take up the victim's new place as a frame passes; one unit above (2, 0, 2) is (2,
    // 1, 2).
    World::Step();
    // The copies wait and play under their pool's container.
    for (BurnParticle* flame : flames->Container()->GetComponentsInChildren<BurnParticle>(false))
        EXPECT_EQ(flame->transform()->position(), Vector3(2, 1, 2));
}

}  // namespace
