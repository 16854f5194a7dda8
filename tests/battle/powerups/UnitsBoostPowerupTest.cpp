/*
 * Checks that an enabled boost changes the stats, particles and trail colour of the player's newly
 * made units and leaves other units alone. Each case spawns one knight before enabling, one for
 * each side while enabled, and one after the game is over, then compares them. The knight made
 * first supplies the plain stats against which the boosted one is measured. The order of spawning
 * and enabling is therefore the substance of the test.
 */
#include "battle/powerups/PowerupsManager.h"
#include "battle/powerups/SpeedX2Powerup.h"
#include "battle/powerups/StrongX2Powerup.h"

#include "core/events/ServicesEvents.h"
#include "entities/effects/EffectTypes.h"
#include "entities/effects/PowerupParticles.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace MortalTests;

namespace {

using Managers::PowerupsManager;

class UnitsBoostPowerupTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterEffectTypes();
        // The knight and both particle effects need a pool template before the first spawn, as a
        // boosted unit takes its effect along when it is made.
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddTemplate<SpeedX2PowerupParticles>();
        pools.AddTemplate<StrongX2PowerupParticles>();
        auto& speed = charm.SpeedX2PowerupSettings._defaultParameters;
        // The settings are fractions added to or taken from one, not plain factors. An attack
        // speed of 0.25 leaves 0.75 of the attack time, and a move speed of 1.5 gives 2.5 times
        // the speed.
        speed.AttackSpeed = 0.25f;
        speed.MoveSpeed = 1.5f;
        speed.DrawSettings.DrawTrailColor = Color(0.0f, 1.0f, 1.0f);
        auto& strong = charm.StrongX2PowerupSettings._defaultParameters;
        // By the same rule a health of 1.0 doubles the hit points and a damage of 0.5 gives 1.5
        // times the attack power.
        strong.Health = 1.0f;
        strong.Damage = 0.5f;
        strong.DrawSettings.DrawTrailColor = Color(1.0f, 0.0f, 0.0f);
        Configs::Set<CharmConfig>(&charm);
        PowerupsManager::Init();
    }

    static MortalEntityStats UnitStats() {
        MortalEntityStats stats = FighterStats(100.0f, 10.0f);
        // The move speed is set to a known non-zero value so that a factor shows: 2.0 times 2.5 is
        // 5.0.
        stats.MoveSpeed = 2.0f;
        return stats;
    }
    Knight* Unit(ArmyType side) { return Spawn<Knight>(side, Vector3(0, 0, 0), UnitStats()); }
    static Color TrailColor() {
        return Managers::ArmyManager::Armies().at(ArmyType::Player)->GetArmyDrawSettings().DrawTrailColor;
    }

    CharmConfig charm;
};

TEST_F(UnitsBoostPowerupTest, OnlyThePlayersUnitsMadeWhileEnabledAreBoostedAndMarked) {
    struct Case {
        const char* name;
        std::type_index powerup;
        std::type_index particles;
        Color trail;
        // A factor of 1.0 is a check too: it demands that the powerup leaves that stat as it was.
        float attackTime, moveSpeed, hitPoints, attackPower;  // factors on the plain unit's stats
    };
    const Case cases[] = {
        {"speed", typeid(SpeedX2Powerup), typeid(SpeedX2PowerupParticles), Color(0, 1, 1), 0.75f, 2.5f, 1.0f, 1.0f},
        {"strong", typeid(StrongX2Powerup), typeid(StrongX2PowerupParticles), Color(1, 0, 0), 1.0f, 1.0f, 2.0f, 1.5f},
    };
    // Read before any powerup is enabled, as the colour that each game over has to bring back.
    const Color defaultTrail = TrailColor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Knight* before = Unit(ArmyType::Player);
        // A copy, not a reference, so the baseline would stay plain even if enabling touched the
        // unit already standing.
        const MortalEntityStats plain = before->EntityData.CurrentStats;
        IBasePowerupState* powerup = PowerupsManager::Get(c.powerup, ArmyType::Player);
        powerup->Enable(CurrencyFlowReason::Other);
        EXPECT_EQ(TrailColor(), c.trail);

        Knight* boosted = Unit(ArmyType::Player);
        Knight* enemy = Unit(ArmyType::Enemy);

        const MortalEntityStats& stats = boosted->EntityData.CurrentStats;
        EXPECT_FLOAT_EQ(stats.AttackInfo.AttackTime, plain.AttackInfo.AttackTime * c.attackTime);
        EXPECT_FLOAT_EQ(stats.MoveSpeed, plain.MoveSpeed * c.moveSpeed);
        EXPECT_FLOAT_EQ(stats.MaxHitPoints, plain.MaxHitPoints * c.hitPoints);
        EXPECT_FLOAT_EQ(stats.AttackPower, plain.AttackPower * c.attackPower);
        EXPECT_FLOAT_EQ(boosted->EntityData.CurrentHitPoints, stats.MaxHitPoints) << "starts at full health";
        EXPECT_NE(boosted->PlayingParticle(c.particles), nullptr);
        // One was made too early and the other is on the wrong side; neither may carry a modifier
        // or the effect.
        for (Knight* spared : {before, enemy}) {
            EXPECT_TRUE(spared->EntityData.LinkedModifiers().empty());
            EXPECT_EQ(spared->PlayingParticle(c.particles), nullptr);
        }

        // Ends the boost through the event instead of a direct call, which also readies the
        // powerup state for the next case.
        ServicesEvents::GameOver();
        EXPECT_EQ(TrailColor(), defaultTrail);
        Knight* after = Unit(ArmyType::Player);
        EXPECT_TRUE(after->EntityData.LinkedModifiers().empty()) << "made after the game was over";
        EXPECT_EQ(after->PlayingParticle(c.particles), nullptr);
        // The pool may hand these knights out again in the next case, where the checks for empty
        // modifiers would catch a boost left on one.
        for (Knight* unit : {before, boosted, enemy, after}) unit->ReturnToPool();
    }
}

}  // namespace
