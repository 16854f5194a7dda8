/*
 * Checks how much damage a blow deals and what it remembers of its sender. The first tests pin the
 * arithmetic: current or base power by kind of receiver, a factor or an outright override,
 * modifiers, and a side multiplier for some spells. The later ones follow a blow through time: its
 * sender is reused by the other side or dies, and the memory of released blows is taken up again.
 * The side multiplier depends on the level's waves and the deck power, so tests that need it set
 * both before asking for damage.
 */
#include "entities/combat/AttackCommand.h"

#include "battle/config/BattleConfigTypes.h"
#include "battle/config/LevelsConfig.h"
#include "core/storage/StorageTypes.h"
#include "entities/combat/spells/FireballConsumableSpell.h"
#include "entities/combat/spells/FireballSpell.h"
#include "entities/mortal/CoinsChestObstacle.h"
#include "entities/neutral/NeutralEnergy.h"
#include "entities/mortal/ObstacleBuilding.h"
#include "entities/mortal/Tower.h"
#include "entities/mortal/UnitsSpawnBuilding.h"
#include "entities/units/Knight.h"
#include "core/managers/CastleLootingManager.h"
#include "core/managers/InventoryManager.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <cmath>
#include <memory>

using namespace MortalTests;

namespace {

class AttackCommandTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        Configs::RegisterBattleConfigTypes();
        // PlayLevelWaves writes to entry 0, so this one level has to exist before any test calls
        // it.
        _levels->TutorialLevels.resize(1);
        _levels->TutorialLevels[0].LevelType = LevelType::Default;
        Configs::Set<::LevelsConfig>(_levels.get());
    }
    void TearDown() override {
        // Withdrawn here because Configs was given a bare pointer and the fixture destroys the
        // object soon after.
        Configs::Set<::LevelsConfig>(nullptr);
        MortalWorldTest::TearDown();
    }

    /// The story level's bot plays a fixture wave list: its kinds are the cards the bot is expected to play.
    void PlayLevelWaves(const char* waves) {
        _levels->TutorialLevels[0].SpawnSettings = AssetRef<SpawnSettings>(waves);
    }

    /// Upgrade level 2 of the fixture's progression: 20 base, 39 current.
    static MortalEntityStats LevelTwo(float attackPower = 20.0f) {
        // The rate moves from 1.5 to 1.1 over two levels, so the second step is midway, at 1.3: 20
        // x 1.5 = 30, then 30 x 1.3 = 39. Base and current power differ, which lets a test see
        // which one was used.
        MortalEntityStats stats = FighterStats(100.0f, attackPower);
        stats.GeometricProgressionMultiplier = Vector2(1.5f, 1.1f);  // x 1.5, then x 1.3
        stats.ProgressionLevelsLerp = 2.0f;
        stats.SetCurrentUpgradeLevel(2);
        return stats;
    }

    std::unique_ptr<::LevelsConfig> _levels = ScriptableObject::CreateInstance<::LevelsConfig>();
};

class NeutralTarget : public NeutralEnergy {};

TEST_F(AttackCommandTest, DamageTakesBasePowerForBuildingsAndLootedTowersAndCurrentPowerOtherwise) {
    auto* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), LevelTwo());
    ASSERT_FLOAT_EQ(knight->GetDamage(), 39.0f);
    ASSERT_FLOAT_EQ(knight->GetDamageBaseModified(), 20.0f);
    auto* unit = Place<Knight>(ArmyType::Enemy, Vector3(5, 0, 0));
    auto* tower = Place<Tower>(ArmyType::Enemy, Vector3(9, 0, 0));
    struct Case {
        const char* name;
        MortalEntity* receiver;
        float expected;
    } cases[] = {
        {"unit", unit, 39.0f},
        {"tower", tower, 39.0f},
        {"spawn building", Place<UnitsSpawnBuilding>(ArmyType::Enemy, Vector3(0, 0, 9)), 20.0f},
        {"obstacle", Place<ObstacleBuilding>(ArmyType::Enemy, Vector3(0, 0, 9)), 20.0f},
        {"coins chest", Place<CoinsChestObstacle>(ArmyType::Enemy, Vector3(0, 0, 9)), 20.0f},
        {"neutral", Place<NeutralTarget>(ArmyType::Neutral, Vector3(0, 0, 9)), 20.0f},
    };
    // A factor of 0.5 shows that scaling applies to either power: 39 gives 19.5 and 20 gives 10.
    // The -1 means no override.
    AttackCommand command(knight, 0.5f, -1.0f);
    for (const Case& c : cases) EXPECT_FLOAT_EQ(command.GetDamage(c.receiver), c.expected * 0.5f) << c.name;

    // The same command is asked again with only this flag changed, so the choice of power is made
    // at each call, not when the command is built. The tower drops from 19.5 to 10 while the unit
    // stays at 19.5.
    Managers::CastleLootingManager::SetCastleLootingInProgress(true);
    EXPECT_FLOAT_EQ(command.GetDamage(tower), 10.0f) << "a looted tower takes base damage";
    EXPECT_FLOAT_EQ(command.GetDamage(unit), 19.5f);
}

TEST_F(AttackCommandTest, AnOverrideAboveZeroIsTheWholeDamage) {
    auto* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), LevelTwo());
    auto* tower = Place<Tower>(ArmyType::Enemy, Vector3(9, 0, 0));
    // The override replaces the factor as well as the power: 12 stays 12 instead of becoming 36.
    EXPECT_FLOAT_EQ(AttackCommand(knight, 3.0f, 12.0f).GetDamage(tower), 12.0f);
    EXPECT_FLOAT_EQ(AttackCommand(knight, 1.0f, 0.0f).GetDamage(tower), 39.0f) << "0 is no override";
    EXPECT_FLOAT_EQ(AttackCommand(knight, 1.0f, -5.0f).GetDamage(tower), 39.0f);
}

TEST_F(AttackCommandTest, ModifiersMatchTheExactReceiverKindOnly) {
    MortalEntityStats stats = FighterStats(100.0f, 10.0f);
    stats.DamageModifiers = {DamageModifier{MortalEntityType::Tower, 2.0f}};
    auto* knight = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), stats);
    // Base and current power are both 10 with these stats, so a different result can come only
    // from the modifier: 10 x 2 = 20 for the tower.
    AttackCommand command(knight, 1.0f, -1.0f);
    EXPECT_FLOAT_EQ(command.GetDamage(Place<Tower>(ArmyType::Enemy, Vector3(9, 0, 0))), 20.0f);
    EXPECT_FLOAT_EQ(command.GetDamage(Place<Knight>(ArmyType::Enemy, Vector3(5, 0, 0))), 10.0f);
    EXPECT_FLOAT_EQ(command.GetDamage(Place<ObstacleBuilding>(ArmyType::Enemy, Vector3(0, 0, 9))), 10.0f)
        << "other buildings are no towers";
}

TEST_F(AttackCommandTest, SideScaledSpellsUseBasePowerTimesTheSideMultiplier) {
    // Enemy side: average 18 / 2 = 9, below the Knight's power 10, so one step: 1.3.
    PlayLevelWaves("Data/Waves/BotWaves");  // knights and archers: two cards
    Managers::InventoryManager::SetDeckPowers(0, 18);
    auto* unit = Place<Knight>(ArmyType::Player, Vector3(5, 0, 0));
    auto* fireball = Place<FireballSpell>(ArmyType::Enemy, Vector3(0, 0, 0), LevelTwo());
    auto* consumable = Place<FireballConsumableSpell>(ArmyType::Enemy, Vector3(0, 0, 0), LevelTwo());
    // The multiplier goes on base power, 20 x 1.3 = 26, not on the current 39. It is the enemy's
    // multiplier because the spell's sender is on that side.
    EXPECT_NEAR(AttackCommand(fireball, 1.0f, -1.0f).GetDamage(unit), 20.0f * 1.3f, 1e-4f);
    EXPECT_FLOAT_EQ(AttackCommand(consumable, 1.0f, -1.0f).GetDamage(unit), 39.0f) << "its own current power";
}

TEST_F(AttackCommandTest, TheSideMultiplierWalksTheKnightProgressionUntilPowerPassesTheAverage) {
    PlayLevelWaves("Data/Waves/BotWaves");  // knights and archers: two cards
    Managers::InventoryManager::SetDeckPowers(0, 0);
    // An average of 0 is already below power 10, yet the first step is still taken.
    EXPECT_NEAR(AttackCommand::GetStatsMultiplierByPower(ArmyType::Enemy), 1.3f, 1e-5f) << "at least one step";

    PlayLevelWaves("Data/Waves/NoWaves");
    // With no cards the 500 has nothing to be divided by, and the average counts as 0 instead.
    Managers::InventoryManager::SetDeckPowers(0, 500);
    EXPECT_NEAR(AttackCommand::GetStatsMultiplierByPower(ArmyType::Enemy), 1.3f, 1e-5f) << "no cards: average 0";

    // Power stays 10 in the fixture, so an average of 10 never passes: 99 steps.
    PlayLevelWaves("Data/Waves/BotWaves");
    // Power that only equals the average has not passed it, so the walk runs to its last step.
    Managers::InventoryManager::SetDeckPowers(0, 21);
    // One step of 1.3 and 98 of 1.1 make 99. The product is near 14,800, so the tolerance is
    // relative, about 1.5.
    const float full = 1.3f * std::pow(1.1f, 98.0f);
    EXPECT_NEAR(AttackCommand::GetStatsMultiplierByPower(ArmyType::Enemy), full, full * 1e-4f);
}

// Unit pools serve both sides: a unit can be given back and come out again
// for the other side while a blow it dealt is still to be resolved.
TEST_F(AttackCommandTest, ABlowKeepsTheSideAndStatsOfTheUseThatDealtIt) {
    pools.AddUnitTemplate<Knight>("GroundUnit");
    // A single pooled copy makes the second Spawn hand out the same object, which the test needs.
    pools.PoolOf<Knight>()->FillPool(1);
    auto* sender = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(100.0f, 10.0f));
    ASSERT_NE(sender, nullptr);
    // Built while the sender is still the player's, so this is the moment whose side and stats
    // must last.
    AttackCommand pending(sender, 1.0f, -1.0f);

    sender->ReturnToPool();
    MortalEntityStats stronger = FighterStats(100.0f, 50.0f);
    // Were the blow to read the sender's new stats, it would deal 50 x 3 = 150 instead of 10.
    stronger.DamageModifiers = {DamageModifier{MortalEntityType::Knight, 3.0f}};
    auto* again = Spawn<Knight>(ArmyType::Enemy, Vector3(30, 0, 0), stronger);
    ASSERT_EQ(again, sender) << "the same copy, now on the other side";
    // The pointer is the same in both uses, so comparing addresses could not tell them apart.
    EXPECT_FALSE(pending.IsSenderInSameUse());

    auto* enemy = Place<Knight>(ArmyType::Enemy, Vector3(1, 0, 0));
    auto* friendOfStriker = Place<Knight>(ArmyType::Player, Vector3(-1, 0, 0));
    float reported = -1.0f;
    enemy->OnDamageReceivedFrom += Handler<float, MortalEntity*>::Closure(
        1, [&reported](float damage, MortalEntity*) { reported = damage; }, "test");

    // Judged by the sender's new side, the results would be reversed: this Knight would be spared
    // and the player's would be hurt.
    enemy->Hit(pending);
    friendOfStriker->Hit(pending);

    EXPECT_FLOAT_EQ(enemy->EntityData.CurrentHitPoints, 90.0f)
        << "the striker's power, not the new use's 50 or its modifier against Knights";
    EXPECT_FLOAT_EQ(reported, 10.0f);
    EXPECT_FLOAT_EQ(friendOfStriker->EntityData.CurrentHitPoints, 100.0f) << "still the striker's own side";
    EXPECT_EQ(pending.SenderArmyType(), ArmyType::Player);
}

TEST_F(AttackCommandTest, ALivingSenderLendsItsCurrentNumbersAndAFallenOneTheCopy) {
    auto* sender = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(100.0f, 10.0f));
    auto* tower = Place<Tower>(ArmyType::Enemy, Vector3(9, 0, 0));
    auto* spawner = Place<UnitsSpawnBuilding>(ArmyType::Enemy, Vector3(0, 0, 9));
    AttackCommand command(sender, 1.0f, -1.0f);

    sender->EntityData.AddStatsModifier(
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::Multiply, 2.0f));
    // Both changes come after the command was built, so they show up only if it reads the living
    // sender: 10 x 2 x 1.5 = 30 for the tower, and 10 x 2 = 20 for the spawner, which no modifier
    // matches.
    sender->EntityData.CurrentStats.DamageModifiers = {DamageModifier{MortalEntityType::Tower, 1.5f}};
    EXPECT_FLOAT_EQ(command.GetDamage(tower), 30.0f) << "current power and modifiers";
    EXPECT_FLOAT_EQ(command.GetDamage(spawner), 20.0f) << "base power through the current stat modifiers";

    sender->Die();
    // The copy dates from before the doubling and the Tower modifier, so plain 10 is left for both
    // receivers.
    EXPECT_FLOAT_EQ(command.GetDamage(tower), 10.0f) << "the numbers it had when it struck";
    EXPECT_FLOAT_EQ(command.GetDamage(spawner), 10.0f);
}

// Blows are recycled, but a kept one (a shot, a burn, a delayed skill) is
// never handed to the next blow while someone holds it.
TEST_F(AttackCommandTest, AKeptBlowStaysAsItWasWhileReleasedOnesAreReused) {
    auto* weak = Place<Knight>(ArmyType::Player, Vector3(0, 0, 0), FighterStats(100.0f, 10.0f));
    auto* strong = Place<Knight>(ArmyType::Enemy, Vector3(3, 0, 0), FighterStats(100.0f, 70.0f));
    auto* target = Place<Knight>(ArmyType::Enemy, Vector3(1, 0, 0));

    // The temporary from Make ends with this statement, which leaves kept as the sole owner.
    std::shared_ptr<AttackCommand> kept = AttackCommand::Make(weak, 0.5f, -1.0f)->Share();
    ASSERT_EQ(kept.use_count(), 1) << "Share hands back the command itself, no copy";
    const AttackCommand* keptAddress = kept.get();
    // Nothing holds this blow past the statement, so its memory is free again; the address is only
    // compared, never followed.
    const AttackCommand* released = AttackCommand::Make(strong, 2.0f, 40.0f).get();
    for (int i = 0; i < 8; ++i) {
        // Each blow is dropped at the end of its round, which frees the memory for the next. The
        // released blow had an override of 40, so 70 x 2 = 140 also shows that no old value is
        // left behind.
        std::shared_ptr<AttackCommand> blow = AttackCommand::Make(strong, 2.0f, -1.0f);
        EXPECT_NE(blow.get(), keptAddress);
        EXPECT_EQ(blow.get(), released) << "a released blow's memory serves the next";
        EXPECT_FLOAT_EQ(blow->GetDamage(target), 140.0f);
    }
    EXPECT_EQ(kept->Sender(), weak);
    EXPECT_FLOAT_EQ(kept->DamageFactor, 0.5f);
    EXPECT_FLOAT_EQ(kept->OvveridedDamage, -1.0f);
    EXPECT_EQ(kept->SenderArmyType(), ArmyType::Player);
    EXPECT_FLOAT_EQ(kept->GetDamage(target), 5.0f);

    AttackCommand onStack(weak, 3.0f, -1.0f);
    // No shared pointer owns a command on the stack, so Share has to copy it, and the later factor
    // of 9 does not reach the copy. The copy is owned by one, so sharing it again returns the same
    // object.
    std::shared_ptr<AttackCommand> copy = onStack.Share();
    onStack.SetDamageFactor(9.0f);
    EXPECT_FLOAT_EQ(copy->DamageFactor, 3.0f) << "a command not made shared is copied as it was";
    EXPECT_EQ(copy->Share(), copy);
}

}  // namespace
