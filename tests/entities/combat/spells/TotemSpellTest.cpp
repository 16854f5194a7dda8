/*
 * Drops a totem spell and checks the obstacle it leaves standing. The projectile's landing raises
 * the spell event, puts a TotemObstacle from its own pool at the cast point and sends the spell
 * back, so the obstacle is fetched through the recording pools and not from the spell.
 */
#include "entities/combat/spells/TotemSpell.h"

#include "entities/combat/projectiles/SpellTotem.h"
#include "entities/mortal/TotemObstacle.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <gtest/gtest.h>

using namespace SpellTests;

namespace {

class TotemSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        // The obstacle is taken from a pool at the landing, so its template has to exist before
        // the cast.
        pools.AddTemplate<TotemObstacle>();
        // 8 above at speed 8: the totem lands a second after the cast.
        AddSpell<TotemSpell>(AddProjectile<SpellTotem>(8.0f), 8.0f, false);
    }
};

TEST_F(TotemSpellTest, RaisesATotemOfTheCastersSideWhereItLandsAndReturns) {
    const Vector3 point(3, 0, 2);
    auto* spell = Cast<TotemSpell>(ArmyType::Player, point, 0.0f);
    spell->ApplySpell(point);
    StepUntil([&] { return !spellEvents.empty(); }, 120);

    EXPECT_EQ(EventNames(), std::vector<std::string>{"Spell:TotemSpell"});
    auto* totem = recording.LastTaken<TotemObstacle>();
    ASSERT_NE(totem, nullptr);
    EXPECT_EQ(totem->Position(), point);
    EXPECT_TRUE(IsListedWith(totem, ArmyType::Player));
    EXPECT_FLOAT_EQ(totem->EntityData.MaxHitPoints(), ObstacleBuilding::DEFAULT_MAX_HIT_POINTS)
        << "an obstacle's hit points are its own, not the spell's";
    EXPECT_EQ(Taken<TotemSpell>(), 0);
    EXPECT_FALSE(IsListedWith(spell, ArmyType::Player));
    // The spell is back at the landing itself, but the projectile is given two more frames.
    World::StepFrames(2);
    EXPECT_EQ(Taken<SpellTotem>(), 0);
}

}  // namespace
