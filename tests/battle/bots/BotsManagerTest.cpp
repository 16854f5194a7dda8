/*
 * Checks how the bots manager creates brains, chooses the bot's logic type, predicts its cards and
 * ranks units against an opponent. The fixture registers wave, difficulty and smart-bot configs
 * that it owns itself, and tests change these and the first tutorial level in place before asking
 * the manager again. The manager also keeps state between calls, the current brain and its type,
 * which the creation test follows step by step. The last test needs none of this, as the function
 * it calls works from its arguments.
 */
#include "core/managers/BotsManager.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/JourneyModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/bots/TwoCardsBotBrain.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/config/WavesConfig.h"
#include "core/managers/PvPManager.h"

#include "tests/battle/flow/BattleFlowWorld.h"
#include "tests/support/TempDataRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace FlowTests;
using Managers::BotsManager;
using BotType = BotsManager::BotType;
using K = MortalEntityType;

namespace {

constexpr const char* LEVEL_WAVES = "Data/Waves/BotWaves";       // knight, archer, knight
constexpr const char* DEFAULT_WAVES = "Data/Waves/ArcherWaves";  // archer, knight

// The ratio file stores entity kinds as numbers, so the enum value is written out as an integer.
std::string Kind(MortalEntityType type) { return std::to_string(static_cast<int>(type)); }

/// The flow world with the waves config naming its own wave list, a
/// difficulty record, and the smart-bot config's ratio table written to a
/// data root of the test's own (the fixture's wave lists are loaded first).
class BotsManagerTest : public BattleFlowTest {
protected:
    void SetUp() override {
        BattleFlowTest::SetUp();
        // Both lists are loaded before the temporary data root is made; later references name them
        // by the same paths.
        Resources::Load<SpawnSettings>(LEVEL_WAVES);
        Resources::Load<SpawnSettings>(DEFAULT_WAVES);
        _root = std::make_unique<TestSupport::TempDataRoot>("bots-manager");
        waves->Default.Options = {{0, {AssetRef<SpawnSettings>(DEFAULT_WAVES)}}};
        // Configs gets a bare pointer while the fixture keeps ownership, so a test can edit the
        // object afterwards and the manager sees the change.
        Configs::Set<WavesConfig>(waves.get());
        difficulty->UseAdaptiveDifficulty = true;
        // The only record, so a Hard result in the logic-type test means that the difficulty
        // record decided.
        difficulty->DifficultyDatas = {{BotLogicType::Hard, 0, 0, 0.0f, 1.0f}};
        Configs::Set<DifficultyConfig>(difficulty.get());
        // One level for each logic type the tests expect, so the smart bot's current difficulty
        // can match whichever is chosen.
        smart->BotDifficulty.DifficultyLevels.resize(3);
        smart->BotDifficulty.DifficultyLevels[0].BotType = BotLogicType::Easy;
        smart->BotDifficulty.DifficultyLevels[1].BotType = BotLogicType::Hard;
        smart->BotDifficulty.DifficultyLevels[2].BotType = BotLogicType::InsanePlus;
        Configs::Set<SmartBot::SmartBotConfig>(smart.get());
    }

    /// Knight against archer 2 and archer against mini bread 4.
    void WriteRatios() {
        // The expected orders read a record both ways. With the opponent as A and the unit as B
        // the ratio is taken as written, so mini bread against archer is 4; the other way round it
        // is inverted, so knight against archer is 1/2. A pair without a record counts as 1.
        _root->WriteResource("Data/Bots/Ratios", R"({"$class": "UnitsRatioSettings", "UnitRatioInfos": [)"
                                                 R"({"AUnitType": )" + Kind(K::Knight) + R"(, "BUnitType": )" +
                                                     Kind(K::Archer) + R"(, "ABRatio": 2},)"
                                                 R"({"AUnitType": )" + Kind(K::Archer) + R"(, "BUnitType": )" +
                                                     Kind(K::MiniBread) + R"(, "ABRatio": 4}]})");
        smart->UnitsRatioSettings = AssetRef<UnitsRatioSettings>("Data/Bots/Ratios");
    }

    // A reference into the level data the manager reads, so edits through it take effect on the
    // next call.
    LevelData& Level() { return levels->TutorialLevels[0]; }

    std::unique_ptr<WavesConfig> waves = ScriptableObject::CreateInstance<WavesConfig>();
    std::unique_ptr<DifficultyConfig> difficulty = ScriptableObject::CreateInstance<DifficultyConfig>();
    std::unique_ptr<SmartBot::SmartBotConfig> smart = ScriptableObject::CreateInstance<SmartBot::SmartBotConfig>();

private:
    // Null until SetUp makes it, so WriteRatios can only be called after that.
    std::unique_ptr<TestSupport::TempDataRoot> _root;
};

}  // namespace

TEST_F(BotsManagerTest, EachKindMakesItsBrainOnAnObjectNamedAfterItAnUnknownKindThrows) {
    BotBrain* classic = BotsManager::CreateBotBrain(BotType::ClassicModeBot);
    EXPECT_NE(dynamic_cast<ClassicModeBotBrain*>(classic), nullptr);
    BotBrain* journey = BotsManager::CreateBotBrain(BotType::JourneyModeBot);
    EXPECT_NE(dynamic_cast<JourneyModeBotBrain*>(journey), nullptr);
    EXPECT_EQ(journey->gameObject()->name(), "JourneyModeBot");
    BotBrain* twoCards = BotsManager::CreateBotBrain(BotType::TwoCardsBot);
    EXPECT_NE(dynamic_cast<TwoCardsBotBrain*>(twoCards), nullptr);
    // The remembered type follows each creation, and the newest brain replaces the one before as
    // current.
    EXPECT_EQ(BotsManager::GetCurrentBotType(), BotType::TwoCardsBot);
    BotBrain* smartBrain = BotsManager::CreateBotBrain(BotType::SmartBot);
    ASSERT_NE(dynamic_cast<SmartBotBrain*>(smartBrain), nullptr);
    EXPECT_EQ(smartBrain->gameObject()->name(), "SmartBot");
    EXPECT_EQ(BotsManager::GetCurrentBotBrain(), smartBrain);
    EXPECT_EQ(BotsManager::GetCurrentBotType(), BotType::SmartBot);

    struct Case {
        BotType kind;
        const char* message;
    };
    // The value lies outside the known kinds. The message is compared as a whole, so rewording it
    // in the manager fails this test.
    for (const Case& c : {Case{static_cast<BotType>(7), "bot 7 does't icluded"}}) {
        SCOPED_TRACE(c.message);
        try {
            BotsManager::CreateBotBrain(c.kind);
            ADD_FAILURE() << "a kind without a brain class was made";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(BotsManager::GetCurrentBotBrain(), smartBrain) << "a failed creation changes nothing";

    // Once its object is destroyed the current brain reads as null, but the type stays: it is
    // stored apart from the brain. `smartBrain` must not be used after this line.
    Object::DestroyImmediate(smartBrain->gameObject());
    EXPECT_EQ(BotsManager::GetCurrentBotBrain(), nullptr);
    EXPECT_EQ(BotsManager::GetCurrentBotType(), BotType::SmartBot);
}

TEST_F(BotsManagerTest, AHardStoryLevelPlaysItsOwnLogicTypeOnlyAgainstAWeakerDeck) {
    Level().BotSettings.BotLogicType = BotLogicType::InsanePlus;
    Level().DifficultyData.PowerDifference = 90;  // the bot is stronger below 90 % of its power
    struct Case {
        const char* name;
        bool hard;
        int userPower;
        bool pvp;
        BotLogicType expected;
    };
    // The player's power is set against 100 for the bot and the limit is 90 %. At 50 the level's
    // own type applies; at exactly 90 the player no longer counts as weaker and the bot drops to
    // Easy. PvP passes over the hard level altogether.
    const Case cases[] = {
        {"not hard: the difficulty record", false, 50, false, BotLogicType::Hard},
        {"hard, the bot stronger", true, 50, false, BotLogicType::InsanePlus},
        {"hard, the player as strong", true, 90, false, BotLogicType::Easy},
        {"hard but PvP: the difficulty record", true, 50, true, BotLogicType::Hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the flag, the powers and the mode anew, so nothing carries over from the
        // case before.
        Level().DifficultyData.IsHardLevel = c.hard;
        Managers::InventoryManager::SetDeckPowers(c.userPower, 100);
        Managers::PvPManager::SetPvPMode(c.pvp);

        EXPECT_EQ(BotsManager::GetCurrentBotLogicType(), c.expected);
        EXPECT_EQ(smart->BotDifficulty.GetCurrentDifficulty().BotType, c.expected) << "the smart bot's level follows";
    }
}

TEST_F(BotsManagerTest, TheBotsCardsAreTheKindsOfItsWavesInWaveOrder) {
    // The level's waves are knight, archer, knight: a kind is listed once, at its first
    // appearance.
    const std::vector<K> level{K::Knight, K::Archer};
    const std::vector<K> byDefault{K::Archer, K::Knight};
    EXPECT_EQ(BotsManager::PredictSmartBotCards(), byDefault) << "a level without waves of its own";
    Level().SpawnSettings = AssetRef<SpawnSettings>(LEVEL_WAVES);
    EXPECT_EQ(BotsManager::PredictSmartBotCards(), level);
    // The default prediction ignores the level's own waves, which are still set here.
    EXPECT_EQ(BotsManager::PredictDefaultBotCards(), byDefault);

    Managers::PvPManager::SetPvPMode(true);
    EXPECT_EQ(BotsManager::PredictSmartBotCards(), byDefault) << "PvP plays the default waves";

    EXPECT_TRUE(BotsManager::TakeCardsFromWaves(nullptr).empty());
    // Comes last because it takes away the config the earlier predictions need; without it the
    // answer is an empty list, not an error.
    Configs::Set<WavesConfig>(nullptr);
    EXPECT_TRUE(BotsManager::PredictDefaultBotCards().empty());
}

TEST_F(BotsManagerTest, EffectivenessOrdersByRatioAndCostKeepingTiesInOrder) {
    WriteRatios();
    // Marks mini bread as a custom unit, which the `true` argument and RemoveCustomUnits below
    // leave out.
    smart->CustomUnitRules = {K::MiniBread};
    Managers::StatsManager::GetSettings(K::Knight)->Stats.EnergyCost = 3.0f;
    Managers::StatsManager::GetSettings(K::Archer)->Stats.EnergyCost = 1.0f;
    Managers::StatsManager::GetSettings(K::MiniBread)->Stats.EnergyCost = 1.0f;
    // Knight stands before archer here, and this order decides the ties below. A unit's score is
    // its ratio plus its ratio times its energy cost, and the lowest score comes first.
    const std::vector<K> units{K::Knight, K::MiniBread, K::Archer};

    // Against an archer: knight 0.5 + 0.5 × 3 = 2, mini bread 4 + 4 = 8, archer 1 + 1 = 2.
    EXPECT_EQ(BotsManager::GetOrderedEffectivenessUnits(units, K::Archer, false),
              (std::vector<K>{K::Knight, K::Archer, K::MiniBread}));
    EXPECT_EQ(BotsManager::GetOrderedEffectivenessUnits(units, K::Archer, true), (std::vector<K>{K::Knight, K::Archer}));
    // Against a knight: knight 1 + 3 = 4, mini bread 1 + 1 = 2, archer 2 + 2 = 4.
    EXPECT_EQ(BotsManager::GetOrderedEffectivenessUnits(units, K::Knight, false),
              (std::vector<K>{K::MiniBread, K::Knight, K::Archer}));

    // The list is edited in place and returned by reference, and both copies of the custom unit
    // go.
    std::vector<K> list{K::MiniBread, K::Knight, K::MiniBread};
    EXPECT_EQ(&BotsManager::RemoveCustomUnits(list), &list);
    EXPECT_EQ(list, std::vector<K>{K::Knight});
}

TEST(BotsManager, TheEffectiveUnitStartsWhereTheEffectivenessPointsThenSkipsTheCurrentOnes) {
    const std::vector<K> ordered{K::Wolf, K::Archer, K::Knight, K::Mammoth, K::Bomb};
    struct Case {
        const char* name;
        float effectiveness;
        std::vector<K> current;
        std::vector<K> units;
        K expected;
    };
    // The start index is (100 - effectiveness) / 100 × (count - 1): 50 with five units gives 2,
    // the knight. A half rounds to the even index, so with three units 75 gives 0.5 and then 0,
    // while 25 gives 1.5 and then 2. From there the search goes up to the end, then down from the
    // start: with indexes 2, 3 and 4 taken it reaches 1, the archer. If all are taken the last
    // unit is returned, and an empty list gives None.
    const Case cases[] = {
        {"100: the first", 100.0f, {}, ordered, K::Wolf},
        {"0: the last", 0.0f, {}, ordered, K::Bomb},
        {"50: the middle", 50.0f, {}, ordered, K::Knight},
        {"taken ones skipped upwards", 50.0f, {K::Knight}, ordered, K::Mammoth},
        {"then downwards", 50.0f, {K::Knight, K::Mammoth, K::Bomb}, ordered, K::Archer},
        {"all taken: the last", 50.0f, ordered, ordered, K::Bomb},
        {"a half goes to the even index (0.5: 0)", 75.0f, {}, {K::Wolf, K::Archer, K::Knight}, K::Wolf},
        {"a half goes to the even index (1.5: 2)", 25.0f, {}, {K::Wolf, K::Archer, K::Knight}, K::Knight},
        {"no units", 50.0f, {}, {}, K::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BotsManager::GetEffectiveUnit(c.current, c.effectiveness, c.units), c.expected);
    }
}
