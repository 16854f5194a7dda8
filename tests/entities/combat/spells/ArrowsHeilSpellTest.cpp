/*
 * Builds a spell with no projectile and a hail template that carries its own damage zone, then
 * casts the spell and follows what it leaves behind. ApplySpell takes the hail and a ground marker
 * from their pools and gives the spell itself back within the same call, so the later checks read
 * the effects and the recorded blows. The first test measures damage, credit and the zone's end;
 * the second casts once for each side and compares colour, lifetime and the spared army.
 */
#include "entities/combat/spells/ArrowsHeilSpell.h"

#include "entities/effects/SpellArrowsHailParticles.h"
#include "entities/mortal/DamageZone.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <engine/physics/SphereCollider.h>

#include <gtest/gtest.h>

using namespace SpellTests;

namespace {

class ArrowsHeilSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        // With a null projectile AddSpell adds neither a ProjectileAttack nor a position above the
        // spell, so the effect has to come from ApplySpell and not from a landing shot.
        AddSpell<ArrowsHeilSpell>(nullptr, 0.0f, false);
        // The hail as its template has it: 3 s of arrows over a zone of radius
        // 4 that sleeps until the spell wakes it and ticks every 0.5 s.
        auto* hail = pools.AddTemplate<SpellArrowsHailParticles>();
        GameObject* zoneObject = World::CreateDormant("DamageZone", hail->transform());
        // Switched off before its components are added, so the zone starts asleep in the template.
        zoneObject->SetActive(false);
        auto* sphere = zoneObject->AddComponent<SphereCollider>();
        sphere->SetRadius(4.0f);
        sphere->SetIsTrigger(true);
        auto* zone = zoneObject->AddComponent<DamageZone>();
        ReadRecordJson(R"({"_continuous": true, "_repeatDelay": 0.5, "_bySplash": true})",
                       [zone](FieldVisitor& v) { zone->VisitFields(v); }, nullptr);
    }
};

TEST_F(ArrowsHeilSpellTest, ItsZoneDealsThePowerOverTheHailsLifeToTheOtherSideAndTheSpellReturnsAtOnce) {
    MortalEntity* inside = Bystander(ArmyType::Enemy, Vector3(1, 0, 0));
    MortalEntity* own = Bystander(ArmyType::Player, Vector3(-1, 0, 0));
    // The entity's capsule reaches about 0.5 nearer than its centre, so at 6 it still ends near
    // 5.5, outside the zone's radius of 4.
    MortalEntity* outside = Bystander(ArmyType::Enemy, Vector3(0, 0, 6));
    // The two towers stand equally far from the victim at (1, 0, 0), so distance alone cannot pick
    // the sender; it has to be the tower of the caster's side.
    Tower* playerTower = PlaceTower(ArmyType::Player, Vector3(0, 0, -27));
    PlaceTower(ArmyType::Enemy, Vector3(0, 0, 27));

    auto* spell = Cast<ArrowsHeilSpell>(ArmyType::Player, Vector3(0, 0, 0), 120.0f);
    spell->ApplySpell(Vector3(0, 0, 0));
    EXPECT_EQ(Taken<ArrowsHeilSpell>(), 0) << "returned at once";
    EXPECT_FALSE(IsListedWith(spell, ArmyType::Player));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ArrowsHeil"});
    ASSERT_EQ(Taken<SpellArrowsHailParticles>(), 1);
    ASSERT_EQ(Taken<SpellArrowsTargetParticle>(), 1);

    World::StepSeconds(3.5f);
    // 120 x 0.5 / 3 a tick, exactly, credited to the tower nearest the victim.
    const std::vector<Blow> taken = BlowsOf(inside);
    // Three seconds at 0.5 s a tick give room for six blows of 20, which is the full 120. Five are
    // enough here, so the test does not hang on whether a tick on the boundary still counts.
    ASSERT_GE(taken.size(), 5u);
    float total = 0.0f;
    for (const Blow& blow : taken) {
        EXPECT_FLOAT_EQ(blow.damage, 20.0f);
        EXPECT_EQ(blow.sender, playerTower);
        total += blow.damage;
    }
    EXPECT_LE(total, 120.0f) << "never more than the spell's power";
    EXPECT_TRUE(BlowsOf(own).empty());
    EXPECT_TRUE(BlowsOf(outside).empty());

    const std::size_t ticks = taken.size();
    // Together with the 3.5 s above this makes 6 s, well past the 3 s hail, so a zone left awake
    // would have added blows.
    World::StepSeconds(2.5f);
    EXPECT_EQ(BlowsOf(inside).size(), ticks) << "the zone sleeps once the hail ends";
    EXPECT_EQ(Taken<SpellArrowsHailParticles>(), 0);
    EXPECT_EQ(Taken<SpellArrowsTargetParticle>(), 0);
}

TEST_F(ArrowsHeilSpellTest, ItsMarkerTakesTheCastersColourForTheHailsLifetime) {
    for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) {
        SCOPED_TRACE(ToString(side));
        auto* spell = Cast<ArrowsHeilSpell>(side, Vector3(0, 0, 0), 10.0f);
        spell->ApplySpell(Vector3(0, 0, 0));
        auto* marker = recording.LastTaken<SpellArrowsTargetParticle>();
        auto* hail = recording.LastTaken<SpellArrowsHailParticles>();
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(hail, nullptr);
        EXPECT_FLOAT_EQ(marker->GetLifeTime(), hail->GetLifeTime());
        const Color expected = side == ArmyType::Player ? Color(0.0f, 0.39f, 1.0f, 1.0f) : Color(1.0f, 0.0f, 0.0f, 1.0f);
        EXPECT_EQ(marker->MarkerColor(), expected);
        EXPECT_EQ(hail->Zone()->GetInvincibleArmy(), side);
        // Lets the hail and marker of this side end before the other side casts.
        World::StepSeconds(6.0f);
    }
}

}  // namespace
