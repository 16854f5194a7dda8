/*
 * Checks how the bot difficulty settings answer lookups: the level for a logic type, the delay
 * before the next difficulty step, and the battle speed variant. The fixture builds a smart-bot
 * config and a difficulty config in memory and hands both to Configs, and the tests then edit the
 * tables in place and ask again. The step itself is held by DifficultyManager's static functions,
 * so the tests move it there and read the result through the config. The last test loads the
 * config asset from the data directory instead.
 */
#include "battle/config/SmartBotConfig.h"

#include "battle/bots/BotsTypes.h"
#include "battle/config/BattleConfigTypes.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/PowerupsManager.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/StorageTypes.h"
#include "core/managers/DifficultyManager.h"
#include "core/storage/GameStorage.h"
#include <engine/core/LogCapture.h>
#include <engine/math/Random.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/resources/ScriptableObject.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <stdexcept>
#include <string>

using namespace Vantu;
using namespace Vantu::SmartBot;
using Vantu::Managers::DifficultyManager;

namespace {

DifficultyLevel Level(BotLogicType type, float spellSpreading) {
    DifficultyLevel level;
    level.BotType = type;
    level.SpellSpreading = spellSpreading;
    return level;
}

/// A smart-bot config with Easy and Hard levels, and a difficulty config
/// whose single record plays Hard.
class SmartBotConfigTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterStorageTypes();
        _versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        // Configs is given raw pointers, so ownership stays with the fixture's members, which have
        // to live as long as a test looks the configs up.
        _smartBot = ScriptableObject::CreateInstance<SmartBotConfig>();
        // The order matters: Easy at index 0 is what the fallback returns, and Hard at index 1 is
        // the current level that a later test edits by index. The spreads 1 and 2 differ so that a
        // result can be told by its value.
        _smartBot->BotDifficulty.DifficultyLevels = {Level(BotLogicType::Easy, 1.0f), Level(BotLogicType::Hard, 2.0f)};
        Configs::Set<SmartBotConfig>(_smartBot.get());
        _difficulty = ScriptableObject::CreateInstance<DifficultyConfig>();
        _difficulty->UseAdaptiveDifficulty = true;
        _difficulty->DifficultyDatas = {{BotLogicType::Hard, 0, 0, 0.0f, 1.0f}};
        Configs::Set<DifficultyConfig>(_difficulty.get());
    }

    // Returns a reference into the registered config, so a change made through it is seen by the
    // next lookup.
    SmartBotDifficulty& Difficulty() { return _smartBot->BotDifficulty; }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::shared_ptr<SmartBotConfig> _smartBot;
    std::shared_ptr<DifficultyConfig> _difficulty;
};

}  // namespace

TEST_F(SmartBotConfigTest, ALogicTypeWithoutALevelFallsBackToTheFirstLevel) {
    EXPECT_EQ(Difficulty().GetTargetDifficultyLevel(BotLogicType::Hard).SpellSpreading, 2.0f);
    EXPECT_EQ(Difficulty().GetTargetDifficultyLevel(BotLogicType::Insane).BotType, BotLogicType::Easy);
    EXPECT_EQ(Difficulty().GetCurrentDifficulty().BotType, BotLogicType::Hard) << "the difficulty record's logic";

    // With no levels left the fallback has no first entry to return, so the lookup throws.
    Difficulty().DifficultyLevels.clear();
    EXPECT_THROW(Difficulty().GetTargetDifficultyLevel(BotLogicType::Easy), std::out_of_range);
}

TEST_F(SmartBotConfigTest, TheDelayEntryFollowsTheInBattleStepClampedToTheTable) {
    // Each row holds the two delay bounds and the direction. The rows differ in both, so the
    // result shows which one was picked.
    Difficulty().BattleDifficultyInfo.DecreaseDifficultyDelays = {
        {10, 15, DifficultyChangeType::Decrease}, {20, 30, DifficultyChangeType::Increase}};
    // Each decrease raises the step by one. Step 5 lies past the last index, so it is clamped to
    // 1, the row from 20 to 30.
    for (int i = 0; i < 5; ++i) DifficultyManager::DecreaseDifficulty();
    // The delay is a random draw, so twenty seeds test the bounds better than one would.
    for (int seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        // Starts as the opposite of the expected answer, which proves that the call writes the
        // flag.
        bool decrease = true;
        const float delay = Difficulty().GetCurrentDecreaseDifficultyDelay(decrease);
        EXPECT_FALSE(decrease);
        EXPECT_GE(delay, 20.0f);
        EXPECT_LT(delay, 30.0f) << "the upper bound is excluded";
    }

    for (int i = 0; i < 7; ++i) DifficultyManager::IncreaseDifficulty();  // step -2: the first entry
    bool decrease = false;
    const float first = Difficulty().GetCurrentDecreaseDifficultyDelay(decrease);
    EXPECT_TRUE(decrease);
    EXPECT_GE(first, 10.0f);
    EXPECT_LT(first, 15.0f);

    // While a player powerup is active the powerup table answers.
    Difficulty().BattleDifficultyInfo.PowerupDecreaseDifficultyDelays = {{3, 4, DifficultyChangeType::Decrease}};
    Managers::PowerupsManager::Get<DoubleEnergyPowerup>(ArmyType::Player)->Enable(CurrencyFlowReason::Other);
    // The draw gives whole numbers below the upper bound, so a row from 3 to 4 can only give 3 and
    // needs no seed.
    EXPECT_EQ(Difficulty().GetCurrentDecreaseDifficultyDelay(decrease), 3.0f);
}

TEST_F(SmartBotConfigTest, ALevelWithoutStepsNeverChangesAndAnEmptyTableIsAnError) {
    bool decrease = false;
    // The fixture leaves the delay tables empty, so there is no row to clamp the step to.
    EXPECT_THROW(Difficulty().GetCurrentDecreaseDifficultyDelay(decrease), std::out_of_range);

    // Index 1 is the Hard level, which is the current one. Its switch is looked at before the
    // table, so the still empty table no longer throws and the delay is FLT_MAX.
    Difficulty().DifficultyLevels[1].DisableDecreaseDifficulty = true;
    EXPECT_EQ(Difficulty().GetCurrentDecreaseDifficultyDelay(decrease), FLT_MAX);
    EXPECT_TRUE(decrease);
}

TEST_F(SmartBotConfigTest, TheBattleSpeedStepWalksTheScheduleAndHoldsAtItsLastVariant) {
    Difficulty().BattleDifficultyInfo.BattleSpeedVariants = {{1.0f, 1.0f, 60.0f}, {1.2f, 0.9f, -1.0f}};
    DifficultyManager::IncreaseBattleSpeedIndex();
    // The second increase would reach index 2, but the table ends at 1, so the step stays there.
    DifficultyManager::IncreaseBattleSpeedIndex();
    EXPECT_EQ(DifficultyManager::BattleSpeedVariantStep(), 1);
    EXPECT_FLOAT_EQ(DifficultyManager::GetCurrentBattleSpeedVariant().UnitsSpeedMultiplier, 1.2f);
    // Initialising again puts the step back to the first variant.
    DifficultyManager::OnInit();
    EXPECT_FLOAT_EQ(DifficultyManager::GetCurrentBattleSpeedVariant().UnitsSpeedMultiplier, 1.0f);
}

// The shipped tuning: every logic type has a level of its own, and every unit
// the bot classes has a matchup entry (so a power) in the ratio asset.
TEST_F(SmartBotConfigTest, TheShippedConfigGivesEveryLogicTypeALevelAndEveryClassedUnitAPower) {
    Configs::RegisterBattleConfigTypes();
    RegisterBotsTypes();
    std::string error;
    ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    // Capturing starts before the load, so errors logged while loading and during the lookups
    // below fail the test at its end.
    LogCapture log;
    auto* shipped = Resources::Load<SmartBotConfig>("SmartBotConfig");
    ASSERT_NE(shipped, nullptr);
    for (const auto& [type, name] : BOT_LOGIC_TYPE_NAMES) {
        // A missing level would quietly come back as the first one, so the returned type is
        // compared with the requested one.
        EXPECT_EQ(shipped->BotDifficulty.GetTargetDifficultyLevel(type).BotType, type) << name;
    }
    UnitsRatioSettings* ratios = shipped->UnitsRatioSettings.Get();
    ASSERT_NE(ratios, nullptr);
    // An empty list would let the loop below pass without checking a unit.
    ASSERT_FALSE(shipped->BotUnitsSettings.BotUnitInfos.empty());
    for (const auto& info : shipped->BotUnitsSettings.BotUnitInfos) {
        // A unit without a ratio entry has a power of 0, so a positive power proves that it has
        // one.
        EXPECT_GT(ratios->GetUnitPower(info.Type), 0.0f) << ToString(info.Type);
    }
    EXPECT_EQ(shipped->BotUnitsSettings.GetBotUnitClass(MortalEntityType::Archer),
              BotUnitsSettings::BotUnitClass::Range);
    for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
}
