/*
 * Loads the battle configs and wave assets from the data folder and checks them against the rules
 * the code using them depends on. The fixture registers the config types, mounts the folder and
 * provides a loader that turns logged errors into failures. One test compares each file's raw JSON
 * with the loaded asset written back out, which exposes keys that match no field. The others check
 * values: ordered lists, ranges that are not inverted, chances that add up, and indexes that stay
 * inside their lists.
 */
#include "battle/config/BattleConfigTypes.h"
#include "meta/config/MetaConfigTypes.h"
#include "battle/config/CharmConfig.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/config/FrontLineConfig.h"
#include "core/config/GameConfig.h"
#include "battle/config/JourneyLevelsConfig.h"
#include "battle/config/LevelsConfig.h"
#include "meta/config/PvpConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/config/WavesConfig.h"

#include "tests/support/WorldTest.h"

#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// The shipped battle tuning: every asset loads cleanly, names only fields
// that exist, and holds what the battle code indexes and draws from.
class ShippedBattleConfigsTest : public WorldTest {
protected:
    // The config types are registered before the folder is mounted and before any asset is
    // requested. If mounting fails, the ASSERT ends the set-up and GoogleTest skips the test body.
    void SetUp() override {
        WorldTest::SetUp();
        Vantu::Configs::RegisterBattleConfigTypes();
        Vantu::Configs::RegisterMetaConfigTypes();  // the pvp config
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    }

    // The capture lives only for this one load, so each reported error belongs to this path.
    // Errors are recorded as failures but do not stop the test, and the asset is returned even if
    // null, so callers check it themselves.
    template <class T> T* Load(const std::string& path) {
        LogCapture log;
        T* asset = Resources::Load<T>(path);
        for (const auto& entry : log.errors()) ADD_FAILURE() << path << ": " << entry.message;
        return asset;
    }
};

namespace {

// Each name serves both as a resource path and, with the folder and ".json" added, as the file
// ReadFile opens.
const char* const BATTLE_CONFIGS[] = {"GameConfig",   "CharmConfig", "DifficultyConfig",
                                      "FrontLineConfig", "WavesConfig", "LevelsConfig",
                                      "JourneyLevelsConfig", "PvpConfig", "SmartBotConfig"};

// Reads the file a second time, past the resource loader, to see the keys as they were written. A
// missing or malformed file makes parse throw, which fails the test.
nlohmann::json ReadFile(const std::string& path) {
    std::ifstream file(std::string(VANTU_SOURCE_DIR) + "/data/resources/" + path + ".json");
    return nlohmann::json::parse(file);
}

/// Keys of `file` that the written form of the loaded asset lacks: a
/// misspelt field would otherwise be ignored and keep its default unnoticed.
void CollectUnknownKeys(const nlohmann::json& file, const nlohmann::json& written, const std::string& where,
                        std::vector<std::string>& unknown) {
    // Descends only where both sides are of the same kind. A value that is an object on one side
    // and something else on the other is not reported here.
    if (file.is_object() && written.is_object()) {
        for (const auto& [key, value] : file.items()) {
            // Keys that belong to the file format and are not fields, so the written form is not
            // expected to hold them.
            if (key == "_comment" || key == "$class") continue;
            if (!written.contains(key)) {
                // Reported with its full path, such as "WavesConfig.Default.Options[1].Name". Its
                // contents are not visited, since there is nothing to compare them with.
                unknown.push_back(where + "." + key);
                continue;
            }
            CollectUnknownKeys(value, written[key], where + "." + key, unknown);
        }
    } else if (file.is_array() && written.is_array()) {
        // Elements are paired by position up to the shorter array, so the extra ones of a longer
        // array are not examined.
        for (std::size_t i = 0; i < file.size() && i < written.size(); ++i) {
            CollectUnknownKeys(file[i], written[i], where + "[" + std::to_string(i) + "]", unknown);
        }
    }
}

// Flattens the default, journey, prespawn and two-card options into one list. The pointers lead
// into the config, so they are valid only while it lives and its option lists stay unchanged.
std::vector<const WavesConfig::SpawnSettingsList*> AllWaveLists(const WavesConfig& config) {
    std::vector<const WavesConfig::SpawnSettingsList*> lists;
    for (const auto* options : {&config.Default.Options, &config.Journey.Options, &config.Journey.PrespawnOptions,
                                &config.TwoCardWaves.Options}) {
        for (const auto& option : *options) lists.push_back(&option.Waves);
    }
    return lists;
}

}  // namespace

TEST_F(ShippedBattleConfigsTest, EveryConfigAndWaveAssetLoadsAndNamesOnlyItsFields) {
    std::vector<std::string> paths(std::begin(BATTLE_CONFIGS), std::end(BATTLE_CONFIGS));
    // Wave assets are found by listing the folder, so a new one is covered without editing this
    // test. The check for an empty list matters because a wrong folder name would otherwise pass
    // with nothing tested.
    const std::vector<std::string> waves = Resources::ListPaths("Data/Waves");
    EXPECT_FALSE(waves.empty());
    paths.insert(paths.end(), waves.begin(), waves.end());
    for (const std::string& name : paths) {
        SCOPED_TRACE(name);
        ScriptableObject* asset = Load<ScriptableObject>(name);
        ASSERT_NE(asset, nullptr);
        // VisitFields is what decides the set of known keys: a member that it does not visit
        // counts as unknown if a file names it.
        const nlohmann::json written =
            nlohmann::json::parse(WriteRecordJson([asset](FieldVisitor& v) { asset->VisitFields(v); }));
        std::vector<std::string> unknown;
        CollectUnknownKeys(ReadFile(name), written, name, unknown);
        for (const std::string& key : unknown) ADD_FAILURE() << "not a field: " << key;
    }
}

TEST_F(ShippedBattleConfigsTest, GameConfigShipsWithoutDebugAndDrawsBotEnergyByChancesSummingToOne) {
    GameConfig* config = Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->IsDebug);
    EXPECT_FALSE(config->DisableAdsRequest);

    ASSERT_FALSE(config->BotRandomEnergyDatas.empty());
    float sum = 0.0f;
    for (const auto& entry : config->BotRandomEnergyDatas) {
        EXPECT_GT(entry.Chance, 0.0f);
        EXPECT_GT(entry.EnergyFactor, 0.0f);
        sum += entry.Chance;
    }
    // The weighted draw throws when a unit value reaches past the sum.
    EXPECT_GE(sum, 1.0f);
    // With the check above this leaves the sum between 1 and 1.000001. Chances of 0.3, 0.3 and 0.3
    // would fail as too low, and 0.5 with 0.6 as too high.
    EXPECT_NEAR(sum, 1.0f, 1e-6f);

    for (Vantu::ArmyType side : {Vantu::ArmyType::Player, Vantu::ArmyType::Enemy}) {
        const auto& energy = config->EnergySettings.GetEnergyData(side);
        // The entry found for a side must also carry that side itself, so a mislabelled pair is
        // noticed.
        EXPECT_EQ(energy.ArmyType, side);
        EXPECT_GT(energy.MaxEnergyLevel, 0.0f);
        EXPECT_LE(energy.StartEnergyLevel, energy.MaxEnergyLevel);
        EXPECT_GT(energy.EnergyRegenSpeed, 0.0f);
        // The energy at which the bot spawns a wave at once must fit under the maximum, or that
        // level could not be reached.
        EXPECT_LE(config->BotImmediatelySpawnWaveEnergy, energy.MaxEnergyLevel);
    }
    EXPECT_FALSE(config->EnergySettings.EnergyInfo.PlayerEnergySplit.empty());
    EXPECT_FALSE(config->EnergySettings.EnergyInfo.EnemyEnergySplit.empty());
    // A layer mask of 0 selects no layer at all.
    EXPECT_NE(config->UnitTargetsMask.value, 0);
    EXPECT_NE(config->DefaultNavigationBakeMask.value, 0);
}

TEST_F(ShippedBattleConfigsTest, EveryWaveOptionListIsOrderedAndEveryWaveLoads) {
    WavesConfig* config = Load<WavesConfig>("WavesConfig");
    ASSERT_NE(config, nullptr);
    for (const auto* options : {&config->Default.Options, &config->Journey.Options, &config->Journey.PrespawnOptions,
                                &config->TwoCardWaves.Options}) {
        ASSERT_FALSE(options->empty());
        // Counts must rise strictly, because the option is chosen by walking from the back to the
        // first that fits. With 4 before 2, five cards would get the option for 2, and of two
        // equal counts the earlier would never be chosen.
        for (std::size_t i = 1; i < options->size(); ++i) {
            EXPECT_LT((*options)[i - 1].CardsCount, (*options)[i].CardsCount);
        }
    }
    for (const auto* waves : AllWaveLists(*config)) {
        ASSERT_FALSE(waves->empty());
        for (const auto& wave : *waves) {
            SCOPED_TRACE(wave.path());
            Vantu::SpawnSettings* settings = Load<Vantu::SpawnSettings>(wave.path());
            ASSERT_NE(settings, nullptr);
            ASSERT_FALSE(settings->Waves.empty());
            // The number of last waves to repeat must be at least one and no more than there are:
            // an asset with three waves may use 1 to 3.
            EXPECT_GE(settings->RepeatLastWaves, 1);
            EXPECT_LE(settings->RepeatLastWaves, static_cast<int>(settings->Waves.size()));
            for (const auto& entry : settings->Waves) EXPECT_GT(entry.UnitsCount, 0);
        }
    }
}

TEST_F(ShippedBattleConfigsTest, StoryLevelsRunInCastleOrderAndFeedTheLevelListsTheCodeIndexes) {
    LevelsConfig* config = Load<LevelsConfig>("LevelsConfig");
    ASSERT_NE(config, nullptr);
    const auto& levels = config->TutorialLevels;
    ASSERT_FALSE(levels.empty());
    // Castles are numbered from 1: a story level's number is how many castle
    // entries a player there has (the save migration rebuilds the list so).
    EXPECT_EQ(levels.front().CastleIndex, 1);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The castle number may stay the same or rise by one: 1, 1, 2, 3 passes, while 1, 3 skips
        // a castle and 2, 1 runs backwards.
        if (i > 0) {
            EXPECT_GE(levels[i].CastleIndex, levels[i - 1].CastleIndex);
            EXPECT_LE(levels[i].CastleIndex, levels[i - 1].CastleIndex + 1) << "a castle is skipped";
        }
        EXPECT_FALSE(levels[i].UnitDatas.empty());
        EXPECT_FALSE(levels[i].scene.ScenePath.empty());
        // A level may leave its own waves out. Those it names must load, and the first level has
        // to name some, as checked after the loop.
        if (!levels[i].SpawnSettings.empty()) {
            EXPECT_NE(Load<Vantu::SpawnSettings>(levels[i].SpawnSettings.path()), nullptr);
        }
    }
    EXPECT_FALSE(levels.front().SpawnSettings.empty()) << "the first battle plays its own gentle waves";

    for (const auto* scenes : {&config->LoopLevels, &config->BonusLevels, &config->DefenseLevels,
                               &config->JourneyLevels}) {
        EXPECT_FALSE(scenes->empty());
    }
    ASSERT_FALSE(config->LocationSettings.empty());
    std::set<Vantu::LocationType> locations;
    for (const auto& location : config->LocationSettings) {
        EXPECT_NE(location.LocationType, Vantu::LocationType::None);
        // insert reports false in second when the value was already in the set, which is how a
        // repeated location shows.
        EXPECT_TRUE(locations.insert(location.LocationType).second) << "a location is listed twice";
    }

    // The PvP queue walks the story entries of the range, stepping over the
    // ones that are not default levels: it must stay inside the list.
    const int first = config->DefaultInPvpRange.x;
    const int last = config->DefaultInPvpRange.y;
    ASSERT_LE(first, last);
    int skipped = 0;
    // The upper end is exclusive, and each entry that is not a default level shifts the later
    // reads by one. For a range of 2 to 5 with such an entry at 3, the indexes read are 2, 3 and
    // 5, so six entries are needed although the range ends at 5.
    for (int i = first; i < last; ++i) {
        const int index = i + skipped;
        ASSERT_LT(index, static_cast<int>(levels.size()));
        if (levels[static_cast<std::size_t>(index)].LevelType != Vantu::LevelType::Default) ++skipped;
    }
}

TEST_F(ShippedBattleConfigsTest, DifficultyStepsCoverTheAdaptiveRanges) {
    DifficultyConfig* config = Load<DifficultyConfig>("DifficultyConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->DifficultyDatas.empty());
    std::set<int> applyIndexes;
    for (const auto& data : config->DifficultyDatas) applyIndexes.insert(data.ApplyIndex);
    for (const DifficultyConfig::AdaptiveDifficultyData* adaptive :
         {static_cast<const DifficultyConfig::AdaptiveDifficultyData*>(&config->AdaptiveStory),
          static_cast<const DifficultyConfig::AdaptiveDifficultyData*>(&config->AdaptivePvP)}) {
        // The stepping code clamps between these two, so the start must not lie above the maximum.
        ASSERT_LE(adaptive->StartIndex, adaptive->MaxIndex);
        EXPECT_GT(adaptive->IndexIncreasePerWin, 0);
        // The decrease is stored as a positive amount that a defeat subtracts. A negative value
        // would turn defeats into raises.
        EXPECT_GT(adaptive->IndexDecreasePerLose, 0);
        // Both ends are included, since the index can rest on either. Every index needs an entry
        // of its own here, which is stricter than the lookup, where an index between two steps
        // uses the lower one.
        for (int index = adaptive->StartIndex; index <= adaptive->MaxIndex; ++index) {
            EXPECT_EQ(applyIndexes.count(index), 1u) << "no difficulty data for index " << index;
        }
    }
    EXPECT_FALSE(config->StatsMultipliers.empty());
    // x is the lower bound and y the upper. Equal values are allowed and give a fixed loss.
    EXPECT_LE(config->BricksLosePerDefeat.x, config->BricksLosePerDefeat.y);
}

TEST_F(ShippedBattleConfigsTest, SmartBotDefaultsCoverEveryLogicTypeAndEndTheSpeedSchedule) {
    auto* config = Load<Vantu::SmartBot::SmartBotConfig>("SmartBotConfig");
    ASSERT_NE(config, nullptr);
    const auto& effectiveness = config->BotCardEffectiveness.BotEffectiveness;
    // Goes through the table of type names, so a logic type added there without settings in the
    // asset fails here.
    for (const auto& [type, name] : Vantu::BOT_LOGIC_TYPE_NAMES) {
        SCOPED_TRACE(name);
        const auto* spells = effectiveness.GetBotSpellSettingsByLogicType(type);
        ASSERT_NE(spells, nullptr);
        EXPECT_LE(spells->MaxSpellsPerLevelMin, spells->MaxSpellsPerLevelMax);
        EXPECT_GT(effectiveness.GetMultipliersByLogicType(type).x, 0.0f);
    }
    const auto& difficulty = config->BotDifficulty.BattleDifficultyInfo;
    ASSERT_FALSE(difficulty.BattleSpeedVariants.empty());
    // The -1 marks a step with no successor. It is compared exactly because it is a marker and not
    // a measured time.
    EXPECT_EQ(difficulty.BattleSpeedVariants.back().NextDelay, -1.0f) << "the last speed step lasts to the end";
    for (const auto* delays : {&difficulty.DecreaseDifficultyDelays, &difficulty.PowerupDecreaseDifficultyDelays}) {
        ASSERT_FALSE(delays->empty());
        // Each pair is a minimum and a maximum in seconds, and equal values are accepted.
        for (const auto& delay : *delays) EXPECT_LE(delay.DelayMinInS, delay.DelayMaxInS);
    }
    EXPECT_FALSE(config->CustomUnitRules.empty());
}

TEST_F(ShippedBattleConfigsTest, JourneyMissionsAllPayAndTicketsReload) {
    auto* journey = Load<Vantu::JourneyLevels::JourneyLevelsConfig>("JourneyLevelsConfig");
    ASSERT_NE(journey, nullptr);
    ASSERT_FALSE(journey->JourneyMissions.empty());
    for (const auto& mission : journey->JourneyMissions) {
        // An empty reward list would let the loop below pass without checking anything, so it is
        // ruled out first.
        ASSERT_FALSE(mission.RewardDatas.empty());
        for (const auto& reward : mission.RewardDatas) EXPECT_GT(reward.Amount, 0);
    }
    EXPECT_GT(journey->MissionEnergyCost, 0);

    auto* pvp = Load<Vantu::Configs::PvpConfig>("PvpConfig");
    ASSERT_NE(pvp, nullptr);
    // With a maximum of zero a player could not hold a ticket, and a reload time of zero would
    // leave nothing to wait for.
    EXPECT_GT(pvp->MaxPvpTicketsCount, 0);
    EXPECT_GT(pvp->PvpTicketReloadTime, 0);
}
