/*
 * Checks how the stats of a unit kind follow from its settings asset, the side that asks, the
 * player's cards and the league. Each test starts from small JSON assets written in SetUp, and all
 * but the overpowering test call Init before they ask for anything. Player levels come from the
 * saved card and enemy levels from DifficultyManager, so both must be set before GetStats is
 * called. The later tests follow changes over time: remote stats that replace an asset while the
 * service runs, and the overpowered counter, which climbs with each call and falls with each game
 * over.
 */
#include "entities/units/StatsManager.h"

#include "tests/core/config/RemoteFixture.h"

#include "core/managers/DifficultyManager.h"
#include "meta/config/MetaConfigTypes.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/Storages.h"
#include "core/managers/InventoryManager.h"

#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Vantu {
namespace {

using Managers::StatsManager;
using T = MortalEntityType;

// Every kind gets a plain settings asset with hit points 100; the tests
// write richer ones for the kinds they look at.
class StatsManagerTest : public Tests::RemoteFixture {
protected:
    void SetUp() override {
        RemoteFixture::SetUp();
        Configs::RegisterMetaConfigTypes();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        // Runs before the two richer assets below: the loop writes the Knight and Archer paths too
        // and would otherwise leave them plain.
        for (const auto& [type, path] : StatsManager::SettingsPaths()) WriteSettings(path, R"("MaxHitPoints": 100)");
        // The numbers are MortalEntityType values: by the target tests below, 14 is the Tower and
        // 103 the AirUnit.
        WriteSettings("Data/Entities/KnightSettings",
                      R"("MaxHitPoints": 100, "PriorityTargets": [14], "UnreachableTargets": [103])");
        WriteSettings("Data/Entities/ArcherSettings", R"("MaxHitPoints": 100, "UnlockLevel": 4)");
        // Top league first; no stars puts the player in the bottom one (index 0).
        WriteAsset("LeaderboardConfig", R"({"$class": "LeaderboardConfig", "Leagues": [
            {"Name": "Top", "Points": [100, 1000]}, {"Name": "Bottom", "Points": [-1, 100]}]})");
        WriteAsset("MetaConfig", R"({"$class": "MetaConfig", "AllUnits": [1, 2]})");
        // The first overpowering jumps to level 3, and six multipliers make index 5 the cap. All
        // are 1, so a multiplier leaves the stats as written.
        WriteAsset("DifficultyConfig",
                   R"({"$class": "DifficultyConfig", "StartOwerpowerLevel": 3, "StatsMultipliers": [1, 1, 1, 1, 1, 1]})");
    }

    // `stats` is the inside of the Stats object without its braces, so several fields are passed
    // in one string, joined by commas.
    void WriteSettings(const std::string& path, const std::string& stats) {
        WriteAsset(path, R"({"$class": "MortalEntitySettings", "Stats": {)" + stats + "}}");
    }

    // Returns a reference to the saved card, so assigning through it changes what StatsManager
    // reads on its next call.
    static InventoryStorage::MortalEntitySave& Card(T type) { return Managers::InventoryManager::GetEntitySave(type); }
};

TEST_F(StatsManagerTest, EveryKindOfTheLoadListIsRegistered) {
    StatsManager::Init();
    EXPECT_EQ(StatsManager::SettingsPaths().size(), 34u);
    for (const auto& [type, path] : StatsManager::SettingsPaths()) EXPECT_TRUE(StatsManager::HasData(type)) << path;
    EXPECT_FALSE(StatsManager::HasData(T::Tower));
    // Index 26 is the 27th entry: this pins the order of the list as well as the path.
    EXPECT_EQ(StatsManager::SettingsPaths()[26].second, "Data/Entities/Spells/FireBallConsumSpellSettings");
}

TEST_F(StatsManagerTest, AKindWithoutSettingsIsAnUnknownType) {
    StatsManager::Init();
    // Caught by hand instead of with EXPECT_THROW, because the message has to name the kind as
    // well.
    try {
        StatsManager::GetStats(T::Tower, ArmyType::Player);
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown MortalEntityType Tower");
    }
}

TEST_F(StatsManagerTest, EachSideGetsItsOwnLevel) {
    StatsManager::Init();
    Managers::DifficultyManager::SetBotUnitsUpgradeLevels({{T::Knight, 5}, {T::Archer, 2}});
    Card(T::Knight).IsUnlocked = true;
    Card(T::Knight).UpgradeLevel = 6;

    // Held by value, so the later calls for the same kind cannot change the figures checked here.
    const MortalEntityStats enemy = StatsManager::GetStats(T::Knight, ArmyType::Enemy);
    EXPECT_EQ(enemy.GetUpgradeLevel(), 5);
    EXPECT_EQ(enemy.GetRareLevel(), 5);
    EXPECT_EQ(enemy.GetCurrentLevel(), 5);
    // The same kind gives 6 from the player's card, not the bot's 5.
    EXPECT_EQ(StatsManager::GetStats(T::Knight, ArmyType::Player).GetUpgradeLevel(), 6);
    // Locked: the start level, the smaller of its unlock level (4) and the
    // best level among the available cards (6).
    Card(T::Archer).IsUnlocked = false;
    // min(4, 6) = 4. The bot's Archer level, 2, plays no part on the player's side.
    EXPECT_EQ(StatsManager::GetStats(T::Archer, ArmyType::Player).GetUpgradeLevel(), 4);
    const MortalEntityStats neutral = StatsManager::GetStats(T::Knight, ArmyType::Neutral);
    EXPECT_EQ(neutral.GetUpgradeLevel(), 0);
    EXPECT_EQ(neutral.GetCurrentLevel(), 0);
    // Every branch hands out a factor of 1, written into the asset.
    EXPECT_EQ(neutral.GetMultiplyFactor(), 1.0f);
    EXPECT_EQ(StatsManager::GetSettings(T::Knight)->Stats.GetMultiplyFactor(), 1.0f);
}

TEST_F(StatsManagerTest, AKindTheBotHasNoLevelForIsAMissingKey) {
    StatsManager::Init();
    Managers::DifficultyManager::SetBotUnitsUpgradeLevels({{T::Archer, 2}});
    // Not the runtime_error of an unknown kind: the Knight has settings, only its entry in the
    // bot's level table is absent.
    EXPECT_THROW(StatsManager::GetStats(T::Knight, ArmyType::Enemy), std::out_of_range);
}

TEST_F(StatsManagerTest, SpellsAndTheDummyKeepTheAssetLevelWhateverTheSide) {
    StatsManager::Init();
    Managers::DifficultyManager::SetBotUnitsUpgradeLevels({{T::Knight, 5}});
    for (ArmyType side : {ArmyType::Player, ArmyType::Enemy, ArmyType::Neutral}) {
        SCOPED_TRACE(ToString(side));
        // The bottom league has index 0: spells are at level 2.
        const MortalEntityStats spell = StatsManager::GetStats(T::FireballSpell, side);
        // The spell level is the league index plus 2, here 0 + 2.
        EXPECT_EQ(spell.GetUpgradeLevel(), 2);
        EXPECT_EQ(spell.GetRareLevel(), 2);
        EXPECT_EQ(spell.GetCurrentLevel(), 2);
        EXPECT_EQ(StatsManager::GetStats(T::Dummy, side).GetUpgradeLevel(), 0);
    }
    // A better league raises every spell, in the asset itself.
    GameStorage::Data().Stars = 500;
    // 500 stars fall in the top league's range of 100 to 1000, which has index 1, so the level is
    // 1 + 2 = 3. A different spell from the loop's is read, to show that the rise is not tied to
    // one kind.
    EXPECT_EQ(StatsManager::GetStats(T::FireballConsumSpell, ArmyType::Player).GetUpgradeLevel(), 3);
}

TEST_F(StatsManagerTest, TargetSetsComeFromTheAssets) {
    StatsManager::Init();
    EXPECT_TRUE(StatsManager::IsTargetPriority(T::Knight, T::Tower));
    EXPECT_FALSE(StatsManager::IsTargetPriority(T::Knight, T::Wasp));
    EXPECT_TRUE(StatsManager::IsTargetUnreachable(T::Knight, T::AirUnit));
    EXPECT_FALSE(StatsManager::IsTargetUnreachable(T::Archer, T::AirUnit));
    // A sender without settings prefers nothing and reaches everything.
    EXPECT_FALSE(StatsManager::IsTargetPriority(T::Tower, T::Tower));
    // Unlike GetStats, which throws for the Tower, the target queries answer false for a sender
    // without settings.
    EXPECT_FALSE(StatsManager::IsTargetUnreachable(T::Tower, T::AirUnit));
}

TEST_F(StatsManagerTest, ARemoteVersionReplacesTheWholeAssetAndItsTargetSets) {
    WriteSettings("Remote/V2/KnightSettings", R"("MaxHitPoints": 250, "PriorityTargets": [4])");
    WriteAsset("RemoteStatsConfig", R"({"$class": "RemoteStatsConfig", "StatsVersions": [
        {"Version": 2, "EntitiesStats": [{"Type": 1, "Stats": "Remote/V2/KnightSettings"}]}]})");
    sdk.config.ConfigVersion = 2;
    StatsManager::Init();
    // Taken before the service starts: the wait below sees the swap as a change of this pointer,
    // and a later read could already return the remote asset.
    MortalEntitySettings* plain = StatsManager::GetSettings(T::Knight);

    StartService();
    StepUntil([plain] { return StatsManager::GetSettings(T::Knight) != plain; }, 5);

    EXPECT_EQ(StatsManager::GetStats(T::Knight, ArmyType::Neutral).MaxHitPoints, 250.0f);
    EXPECT_TRUE(StatsManager::IsTargetPriority(T::Knight, T::Wasp));
    EXPECT_FALSE(StatsManager::IsTargetPriority(T::Knight, T::Tower));
    // The remote asset lists no unreachable targets, so the plain asset's 103 must be gone. A
    // merge of the two would leave it in place.
    EXPECT_FALSE(StatsManager::IsTargetUnreachable(T::Knight, T::AirUnit));
    // Version 2 has no entry for the Archer, which therefore keeps its plain 100.
    EXPECT_EQ(StatsManager::GetStats(T::Archer, ArmyType::Neutral).MaxHitPoints, 100.0f);
}

TEST_F(StatsManagerTest, OverpoweringJumpsToTheStartThenClimbsToTheLastMultiplier) {
    // A save of its own, not a card from the inventory: OperpowerUnit works on the object it is
    // handed.
    InventoryStorage::MortalEntitySave save(T::Knight);
    save.OverpoweredLevels = 0;
    const int expected[] = {3, 4, 5, 5};  // six multipliers: the last index is 5
    for (int level : expected) {
        StatsManager::OperpowerUnit(save);
        EXPECT_EQ(save.OverpoweredLevels, level);
    }
}

TEST_F(StatsManagerTest, EachGameOverLowersTheCountersOfTheHandDownToZero) {
    StatsManager::Init();
    StatsManager::Init();  // a second start-up must not count twice
    Managers::InventoryManager::SelectCard(T::Knight);
    Managers::InventoryManager::SelectCard(T::Archer);
    Card(T::Knight).OverpoweredLevels = 2;
    Card(T::Archer).OverpoweredLevels = 0;
    Card(T::Wasp).OverpoweredLevels = 2;  // not in hand

    // Starting from 2, the counter goes 1, 0, 0. If the second Init had subscribed again, the
    // first game over would already take it to 0.
    for (int expected : {1, 0, 0}) {
        ServicesEvents::GameOver();
        EXPECT_EQ(StatsManager::GetUnitOverpoweredLevels(T::Knight), expected);
        EXPECT_TRUE(Storages::IsQueued<InventoryStorage>());
    }
    // In hand but at 0 from the start, so three game overs must not push it below zero.
    EXPECT_EQ(StatsManager::GetUnitOverpoweredLevels(T::Archer), 0);
    EXPECT_EQ(StatsManager::GetUnitOverpoweredLevels(T::Wasp), 2);
}

}  // namespace
}  // namespace Vantu
