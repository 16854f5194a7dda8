/*
 * Checks how a wave is chosen for a level: the card count selects an option, then the player's
 * progress modulo the option's wave count selects a wave in it. Most tests pass plain numbers and
 * build options whose wave names reveal where a result came from. The last test fills the
 * storages, the configs and a fake game, and checks that the same numbers are collected from them.
 * Bad input, such as an empty list of options or waves, must log one error and give an empty
 * result.
 */
#include "battle/config/WavesConfig.h"

#include "battle/config/DifficultyConfig.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/LevelGame.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/LogCapture.h>
#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// An option whose waves are named "<cardsCount>/<i>", so a result tells
/// which option and which wave it came from.
WavesConfig::WaveOption Option(int cardsCount, int wavesCount) {
    // Option(3, 2) holds "3/0" and "3/1". An option made with no waves is possible too, and one
    // test depends on it.
    WavesConfig::WaveOption option;
    option.CardsCount = cardsCount;
    for (int i = 0; i < wavesCount; ++i) {
        option.Waves.emplace_back(std::to_string(cardsCount) + "/" + std::to_string(i));
    }
    return option;
}

// The empty list is handled first, since reading waves[0] from it would be undefined.
std::string FirstPath(const WavesConfig::SpawnSettingsList& waves) { return waves.empty() ? "" : waves[0].path(); }

}  // namespace

TEST(WavesConfig, AvailableSpawnSettingsTakeTheLastOptionNotAboveTheCardCount) {
    const std::vector<WavesConfig::WaveOption> options{Option(2, 1), Option(4, 1), Option(6, 1)};
    struct Case {
        int cards;
        const char* expected;
    };
    // Counts below the first option, here 1 and -3, still get that option, so a list with entries
    // always yields one. Five cards fall between 4 and 6 and take 4.
    for (auto [cards, expected] : {Case{5, "4/0"}, Case{4, "4/0"}, Case{1, "2/0"}, Case{-3, "2/0"}, Case{9, "6/0"},
                                   Case{6, "6/0"}, Case{2, "2/0"}}) {
        SCOPED_TRACE(cards);
        EXPECT_EQ(FirstPath(WavesConfig::GetAvailableSpawnSettings(options, cards)), expected);
    }
}

TEST(WavesConfig, AvailableSpawnSettingsWalkFromTheBackSoUnorderedOptionsPickTheLaterOne) {
    // The walk from the last option stops at the first that fits, not the best fitting.
    const std::vector<WavesConfig::WaveOption> options{Option(4, 1), Option(2, 1)};
    EXPECT_EQ(FirstPath(WavesConfig::GetAvailableSpawnSettings(options, 5)), "2/0");
}

TEST(WavesConfig, AnEmptyOptionListIsLoggedAndGivesNoWaves) {
    LogCapture log;
    EXPECT_TRUE(WavesConfig::GetAvailableSpawnSettings({}, 3).empty());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(WavesConfig, CurrentLevelWaveFollowsProgressModuloTheWaveCount) {
    WavesConfig config;
    // The second option is there to catch a wrong choice: with one card, no result may begin with
    // "3/".
    config.Default.Options = {Option(1, 7), Option(3, 2)};
    WavesConfig::LevelProgress progress;
    progress.CurrentCardsCount = 1;
    // High enough that the cap on the card count, one below this number, plays no part in these
    // cases.
    progress.UnitUnlockDatasCount = 10;

    struct Case {
        int battles;
        bool gameOver;
        int level;
        int lastCardUnlockLevel;
        const char* expected;
    };
    // Progress is battles + level - last unlock level, less one when the game is over. The second
    // case gives 5 - 1 + 5 - 0 = 9, and 9 % 7 = 2. The fourth gives 0 + 1 - 6 = -5, which must be
    // raised to 0 before the modulo, since a negative remainder would index outside the list.
    const Case cases[] = {
        {4, false, 5, 0, "1/2"},   // progress 9 over 7 waves: the third wave
        {5, true, 5, 0, "1/2"},    // a finished game does not count its own battle
        {0, false, 3, 1, "1/2"},   // progress 2
        {0, false, 1, 6, "1/0"},   // below 0 counts as 0
        {0, true, 0, 0, "1/0"},
        {7, false, 0, 0, "1/0"},   // a full round of waves starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.battles) + " " + std::to_string(c.level) + " " + std::to_string(c.lastCardUnlockLevel));
        progress.Battles = c.battles;
        progress.IsGameOver = c.gameOver;
        progress.Level = c.level;
        progress.LastCardUnlockLevel = c.lastCardUnlockLevel;
        EXPECT_EQ(config.GetCurrentLevelSpawnSettings(progress).path(), c.expected);
    }
}

TEST(WavesConfig, CurrentLevelCardsAreRaisedToOneAndCappedBelowTheUnlockCount) {
    WavesConfig config;
    // Every option has a single wave, so progress always lands on wave 0 and the name shows the
    // card option alone.
    config.Default.Options = {Option(1, 1), Option(2, 1), Option(3, 1), Option(5, 1)};
    struct Case {
        int cards;
        int increment;
        int unlockCount;
        const char* expected;
    };
    // The increment is added first and the sum then limited to between 1 and the unlock count less
    // one: 5 + 2 = 7 with an unlock count of 4 becomes 3, and 1 - 3 = -2 becomes 1.
    const Case cases[] = {
        {0, 0, 10, "1/0"},    // no cards yet
        {1, -3, 10, "1/0"},   // an easier difficulty cannot go below one card
        {2, 1, 10, "3/0"},    // the difficulty adds a card
        {5, 2, 4, "3/0"},     // at most one less than the unit unlock list
        {4, 0, 10, "3/0"},    // between two options
    };
    WavesConfig::LevelProgress progress;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + "+" + std::to_string(c.increment) + " of " + std::to_string(c.unlockCount));
        progress.CurrentCardsCount = c.cards;
        progress.CardsCountIncrement = c.increment;
        progress.UnitUnlockDatasCount = c.unlockCount;
        EXPECT_EQ(config.GetCurrentLevelSpawnSettings(progress).path(), c.expected);
    }
}

TEST(WavesConfig, JourneyListsChooseFromTheirOwnOptions) {
    WavesConfig config;
    // A trap for the journey lookups: even a count below 100 would pick this option, so using the
    // default list by mistake would show up as "100/0".
    config.Default.Options = {Option(100, 1)};
    config.Journey.Options = {Option(1, 2), Option(4, 3)};
    config.Journey.PrespawnOptions = {Option(2, 1), Option(5, 1)};

    // The list is returned whole, with all three waves; unlike the default level, no single wave
    // is picked by progress.
    EXPECT_EQ(config.GetCurrentJourneyLevelSettingsList(4).size(), 3u);
    EXPECT_EQ(FirstPath(config.GetCurrentJourneyLevelSettingsList(3)), "1/0");
    // The prespawn options are separate: four cards reach "4/..." in the normal list but only
    // "2/0" here.
    EXPECT_EQ(FirstPath(config.GetCurrentJourneyLevelPrespawnSettingsList(4)), "2/0");
    EXPECT_EQ(FirstPath(config.GetCurrentJourneyLevelPrespawnSettingsList(7)), "5/0");
}

TEST(WavesConfig, AnOptionWithoutWavesIsLoggedAndGivesAnEmptyWave) {
    WavesConfig config;
    // With no waves the count is 0, which cannot be used as the divisor for progress, so this case
    // has to be caught before the modulo.
    config.Default.Options = {Option(1, 0)};
    WavesConfig::LevelProgress progress;
    progress.UnitUnlockDatasCount = 5;
    LogCapture log;
    EXPECT_TRUE(config.GetCurrentLevelSpawnSettings(progress).empty());
    EXPECT_EQ(log.errors().size(), 1u);
}

namespace {

// A game at level 6 that is always over, so the progress must report both values and leave the
// current battle out of the count.
class OverGame : public TestSupport::LevelGame {
public:
    OverGame() : LevelGame(6) {}
    bool IsGameOver() const override { return true; }
};

class WavesConfigProgressTest : public ScenarioTest {};

}  // namespace

TEST_F(WavesConfigProgressTest, TheCurrentProgressIsReadFromTheStatisticsTheGameTheCardsAndTheDifficulty) {
    using namespace Vantu;
    Application::SetIsPlaying(true);
    RegisterStorageTypes();
    auto versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    // The config registry is given a plain pointer while the local variable keeps ownership, so
    // the local must outlive every lookup.
    Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
    OverGame game;
    Services::Provide<IGameService>(&game);
    StatisticStorage::Statistic().ExtraModeStatistic.Battles = 4;
    StatisticStorage::Statistic().LastCardUnlockLevel = 2;

    auto meta = ScriptableObject::CreateInstance<MetaConfig>();
    // Three cards can be unlocked but only two of them are, which keeps the available count of 2
    // distinct from the unlock list's size of 3.
    for (MortalEntityType type : {MortalEntityType::Knight, MortalEntityType::Archer, MortalEntityType::Wasp}) {
        MetaConfig::UnitUnlockData data;
        data.EntityType = type;
        meta->UnitUnlockDatas.push_back(data);
    }
    // None is in AllUnits: only an unlocked card is available.
    Configs::Set<MetaConfig>(meta.get());
    Managers::InventoryManager::GetEntitySave(MortalEntityType::Knight).IsUnlocked = true;
    Managers::InventoryManager::GetEntitySave(MortalEntityType::Wasp).IsUnlocked = true;

    auto difficulty = ScriptableObject::CreateInstance<DifficultyConfig>();
    difficulty->UseAdaptiveDifficulty = true;
    // The steps apply from 0, 2 and 5. An index of 3 has no step of its own and uses the one from
    // 2, with an increment of 1.
    for (auto [applyIndex, increment] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{5, 3}}) {
        DifficultyConfig::DifficultyData data;
        data.ApplyIndex = applyIndex;
        data.CardsCountIncrement = increment;
        difficulty->DifficultyDatas.push_back(data);
    }
    // Leaves room above the stored index of 3.
    difficulty->AdaptiveStory.MaxIndex = 10;
    Configs::Set<DifficultyConfig>(difficulty.get());
    GameStorage::Data().StoryCurrentDifficultyIndex = 3;

    const WavesConfig::LevelProgress progress = WavesConfig::CurrentLevelProgress();
    EXPECT_EQ(progress.Battles, 4);
    EXPECT_TRUE(progress.IsGameOver);
    EXPECT_EQ(progress.Level, 6);
    EXPECT_EQ(progress.LastCardUnlockLevel, 2);
    EXPECT_EQ(progress.CurrentCardsCount, 2);
    EXPECT_EQ(progress.CardsCountIncrement, 1) << "index 3 reaches the step applied from 2";
    EXPECT_EQ(progress.UnitUnlockDatasCount, 3);

    WavesConfig config;
    config.Default.Options = {Option(1, 7), Option(3, 2)};
    // Progress 4 - 1 + 6 - 2 = 7; 2 + 1 cards clamped to 3 - 1 pick the option for 1: wave 7 % 7.
    EXPECT_EQ(config.GetCurrentLevelSpawnSettings().path(), "1/0");
    // Both configs belong to locals of this test, so they are unregistered before those locals are
    // destroyed.
    Configs::Set<MetaConfig>(nullptr);
    Configs::Set<DifficultyConfig>(nullptr);
}
