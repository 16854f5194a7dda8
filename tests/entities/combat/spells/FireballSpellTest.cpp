/*
 * Lands fireballs and meteors on crowds of bystanders and checks who is struck, how hard, and what
 * goes back to the pools. A cast here runs in a fixed order: spawn the spell, aim it, apply it,
 * then step until the recorder sees a spell event, which marks the impact. The spell is already
 * back in its pool by then, so whatever is needed from it, such as its marker, is fetched
 * beforehand.
 */
#include "entities/combat/spells/FireballSpell.h"
#include "entities/combat/spells/MeteorSpell.h"

#include "entities/combat/AttackCommand.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace SpellTests;

namespace {

class FireballSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        // 12 above the point at speed 12: the impact comes a second after the cast.
        AddSpell<FireballSpell>(AddProjectile<FireBallSpellProjectile>(12.0f), 12.0f, true);
        AddSpell<MeteorSpell>(AddProjectile<MeteorProjectile>(12.0f), 12.0f, true);
    }

    /// Casts at `point` and steps until the impact.
    template <class T>
    T* CastAndLand(Vector3 point, float power) {
        T* spell = Cast<T>(ArmyType::Player, point, power);
        spell->UpdateAim(point);
        spell->ApplySpell(point);
        // Events pile up over a whole test, so the wait compares against the count at this point
        // instead of testing for an empty list. The spell returned below may already be back in
        // its pool.
        const std::size_t before = spellEvents.size();
        StepUntil([&] { return spellEvents.size() > before; }, 200);
        return spell;
    }
};

TEST_F(FireballSpellTest, HitsWhatIsWithinItsRadiusOnceThenReportsAndReturns) {
    const Vector3 point(0, 0, 0);
    MortalEntity* near = Bystander(ArmyType::Enemy, point + Vector3(1, 0, 0));
    // With the radius of 3, reaching 2.7 is enough to be hit although the centre lies outside. The
    // next one, at 4.0, reaches only 3.5 and is missed.
    MortalEntity* edge = Bystander(ArmyType::Enemy, point + Vector3(0, 0, -3.2f));  // its capsule reaches 2.7
    MortalEntity* far = Bystander(ArmyType::Enemy, point + Vector3(0, 0, 4.0f));
    MortalEntity* own = Bystander(ArmyType::Player, point + Vector3(-1, 0, 0));

    auto* spell = Cast<FireballSpell>(ArmyType::Player, point, 100.0f);
    const float castTime = Time::time();
    spell->UpdateAim(point);
    // Kept in a local because the spell lets go of its marker at the impact, while the test still
    // has to look at the marker afterwards.
    SpellFireballTargetParticle* marker = spell->TargetParticles().Particle();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->MarkerColor(), Color(0.0f, 0.39f, 1.0f, 1.0f)) << "the player's colour";
    // The largest float means the marker does not run out by itself; the impact has to end it.
    EXPECT_EQ(marker->GetLifeTime(), std::numeric_limits<float>::max());
    spell->ApplySpell(point);
    StepUntil([&] { return !spellEvents.empty(); }, 200);

    // The general spell event comes first and the fireball's own event second, and the comparison
    // depends on that order.
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"Spell:FireballSpell", "FireBall"}));
    for (const SpellEvent& event : spellEvents) EXPECT_EQ(event.side, ArmyType::Player);
    EXPECT_NEAR(spellEvents[0].time - castTime, 1.0f, 0.05f);

    // The fireball scales with its side's deck, not its own level.
    const float expected = 100.0f * AttackCommand::GetStatsMultiplierByPower(ArmyType::Player);
    for (MortalEntity* hit : {near, edge}) {
        ASSERT_EQ(BlowsOf(hit).size(), 1u);
        EXPECT_FLOAT_EQ(BlowsOf(hit)[0].damage, expected);
        EXPECT_EQ(BlowsOf(hit)[0].sender, spell);
    }
    EXPECT_TRUE(BlowsOf(far).empty());
    EXPECT_TRUE(BlowsOf(own).empty());

    EXPECT_EQ(Taken<FireballSpell>(), 0) << "back in its pool at the impact";
    EXPECT_FALSE(IsListedWith(spell, ArmyType::Player));
    EXPECT_EQ(spell->TargetParticles().Particle(), nullptr);
    // A lifetime of zero ends an effect at its next frame, so the marker is not yet back in its
    // pool here; the pool counts are checked after the steps below.
    EXPECT_EQ(marker->GetLifeTime(), 0.0f) << "the marker ends at the impact";
    World::StepSeconds(4.0f);  // the impact effect plays 3 s and fades 0.5 s
    EXPECT_EQ(Taken<SpellFireballTargetParticle>(), 0);
    EXPECT_EQ(Taken<FireBallSpellProjectile>(), 0);
    EXPECT_EQ(Taken<SpellFireBallParticle>(), 0);
}

TEST_F(FireballSpellTest, LooksAtNoMoreThanFortyCollidersAroundItsPoint) {
    // 49 enemies packed inside the radius of 3; the query stops at 40 colliders.
    std::vector<MortalEntity*> crowd;
    for (int i = -3; i <= 3; ++i) {
        // The grid runs from -2.1 to 2.1 on both axes, so even a corner is only about 2.97 from
        // the centre. All 49 are in reach and only the collider limit can leave some out.
        for (int j = -3; j <= 3; ++j) crowd.push_back(Bystander(ArmyType::Enemy, Vector3(0.7f * i, 0, 0.7f * j)));
    }
    CastAndLand<FireballSpell>(Vector3(0, 0, 0), 10.0f);

    std::set<MortalEntity*> hit;
    for (const Blow& blow : blows) {
        // insert reports false for a receiver already in the set, which catches an entity struck
        // twice.
        EXPECT_TRUE(hit.insert(blow.receiver).second) << "each entity is hit once";
    }
    EXPECT_EQ(hit.size(), static_cast<std::size_t>(DestinationAttack::COLLIDERS_COUNT));
}

TEST_F(FireballSpellTest, AMeteorSetUpForUnitsOrForTowersSparesTheOther) {
    struct Case {
        const char* name;
        bool forTowers;
        float x;
    };
    // The two points lie 16 apart, so the tower and unit left from the first case are out of reach
    // of the second meteor.
    for (const Case& c : {Case{"units", false, -8.0f}, Case{"towers", true, 8.0f}}) {
        SCOPED_TRACE(c.name);
        const Vector3 point(c.x, 0, 0);
        Tower* tower = PlaceTower(ArmyType::Enemy, point);
        MortalEntity* unit = Bystander(ArmyType::Enemy, point + Vector3(0, 0, 2.0f));
        const float towerHealth = tower->GetHitPoints();

        auto* meteor = Cast<MeteorSpell>(ArmyType::Player, point, 50.0f);
        if (c.forTowers) {
            // The choice of target is made on the spawned spell, before it is aimed and applied.
            meteor->SetupToDamageTowers();
        } else {
            meteor->SetupToDamageUnits();
        }
        meteor->UpdateAim(point);
        meteor->ApplySpell(point);
        // The first case has already left events in the list, so waiting for a non-empty list
        // would end at once in the second.
        const std::size_t before = spellEvents.size();
        StepUntil([&] { return spellEvents.size() > before; }, 200);
        ASSERT_GT(spellEvents.size(), before) << "the meteor landed";

        // The unit is judged by its recorded blows and the tower by its hit points, which are
        // compared with the value read before the cast.
        EXPECT_EQ(BlowsOf(unit).size(), c.forTowers ? 0u : 1u);
        if (c.forTowers) {
            EXPECT_LT(tower->GetHitPoints(), towerHealth);
        } else {
            EXPECT_FLOAT_EQ(tower->GetHitPoints(), towerHealth);
        }
        EXPECT_EQ(Taken<MeteorSpell>(), 0);
    }
}

}  // namespace
