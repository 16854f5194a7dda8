/*
 * Drops an energy bottle for a side whose maximum is 100 and watches the energy level, the side's
 * entity list and the pools. The landing raises the energy first, while the spell is still listed
 * and taken; the spell goes back to its pool only some time later.
 */
#include "entities/combat/spells/EnergyBottleSpell.h"

#include "core/managers/DrawEnergyManager.h"

#include "tests/entities/combat/spells/SpellWorld.h"

#include <gtest/gtest.h>

using namespace SpellTests;
using Managers::DrawEnergyManager;

namespace {

class EnergyBottleSpellTest : public SpellWorldTest {
protected:
    void SetUp() override {
        SpellWorldTest::SetUp();
        Configs::EnergyData player;
        player.ArmyType = ArmyType::Player;
        player.MaxEnergyLevel = 100.0f;
        _gameConfig->EnergySettings.EnergyDatas = {player};
        // 8 above at speed 8: the bottle lands a second after the cast.
        AddSpell<EnergyBottleSpell>(AddProjectile<SpellEnergyBottle>(8.0f), 8.0f, false);
    }
};

TEST_F(EnergyBottleSpellTest, GivesItsPowerAsEnergyPastTheMaximumThenReturnsWithoutReporting) {
    // Starting at 90, a power of 20 must end at 110; a gain clamped to the maximum would stop at
    // 100.
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 90.0f, 0.0f);
    MortalEntity* bystander = Bystander(ArmyType::Enemy, Vector3(0.5f, 0, 0));
    auto* bottle = Cast<EnergyBottleSpell>(ArmyType::Player, Vector3(0, 0, 0), 20.0f);
    bottle->ApplySpell(Vector3(0, 0, 0));
    StepUntil([] { return DrawEnergyManager::GetCurrentEnergy(ArmyType::Player) > 90.0f; }, 120);

    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 110.0f) << "10 kept as overflow";
    EXPECT_TRUE(IsListedWith(bottle, ArmyType::Player)) << "still with its side as it lands";
    EXPECT_EQ(Taken<EnergyBottleSpell>(), 1);
    // Long enough for the spell and its bottle to go back, and for a second gift of energy to show
    // up if there were one.
    World::StepSeconds(1.5f);

    EXPECT_EQ(Taken<EnergyBottleSpell>(), 0);
    EXPECT_FALSE(IsListedWith(bottle, ArmyType::Player));
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 110.0f) << "given once";
    EXPECT_TRUE(spellEvents.empty()) << "no spell-destinated event";
    EXPECT_TRUE(BlowsOf(bystander).empty());
    EXPECT_EQ(Taken<SpellEnergyBottle>(), 0);
}

}  // namespace
