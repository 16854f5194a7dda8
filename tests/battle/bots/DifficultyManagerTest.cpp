/*
 * Checks how the adaptive index picks a difficulty record and how that choice reaches the bot's
 * card levels, its deck rating and the strength of spawned enemies. The fixtures publish hand-made
 * configs through Configs, the tests set an index in GameStorage, and DifficultyManager's static
 * calls read both. That state sits outside the fixtures, so the order of calls within a test
 * matters: a config or index change shows only in results computed after it. Games provided
 * through Services are locals of a test and are withdrawn before it ends.
 */
#include "core/managers/DifficultyManager.h"

#include "battle/config/DifficultyConfig.h"
#include "battle/config/LevelsConfig.h"
#include "core/managers/BotsManager.h"
#include "entities/units/Knight.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/StorageTypes.h"
#include "core/managers/InventoryManager.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/types/AvatarInfo.h"
#include <engine/math/Random.h>
#include <engine/resources/ScriptableObject.h>

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/LevelGame.h"
#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vantu;
using Vantu::Managers::DifficultyManager;
using T = MortalEntityType;

namespace {

// Holds a config with three records, applying from indices 0, 5 and 10. Configs gets raw pointers
// while the fixture's smart pointers keep the objects, so a test can edit _config in place and the
// manager sees the change at its next read.
class DifficultyManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterStorageTypes();
        _versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _config = ScriptableObject::CreateInstance<DifficultyConfig>();
        _config->UseAdaptiveDifficulty = true;
        // The uneven steps, one up and two down, let a test tell a win from a defeat by the
        // distance moved.
        _config->AdaptiveStory.StartIndex = 0;
        _config->AdaptiveStory.MaxIndex = 12;
        _config->AdaptiveStory.IndexIncreasePerWin = 1;
        _config->AdaptiveStory.IndexDecreasePerLose = 2;
        // The second value is the index a record applies from, the fourth its
        // LevelsCastleIncrement and the last its PowerFactor. They are listed by rising index,
        // which picking the last one reached relies on.
        _config->DifficultyDatas = {{BotLogicType::Easy, 0, 0, 0.0f, 0.8f},
                                    {BotLogicType::Hard, 5, 1, 1.5f, 1.2f},
                                    {BotLogicType::Insane, 10, 2, -0.5f, 1.5f}};
        Configs::Set<DifficultyConfig>(_config.get());
    }

    void SetStoryIndex(int index) { GameStorage::Data().StoryCurrentDifficultyIndex = index; }

    std::unique_ptr<Remote::RemoteVersionConfigs> _versions;
    std::shared_ptr<DifficultyConfig> _config;
};

}  // namespace

// Index 7 has reached 0 and 5 but not 10, so it gives Hard. Reaching is inclusive: 5 is already
// Hard while 4 is still Easy. The cases jump up and down to show that a lookup does not depend on
// the one before.
TEST_F(DifficultyManagerTest, TheRecordIsTheLastWhoseApplyIndexTheAdaptiveIndexHasReached) {
    const struct {
        int index;
        BotLogicType expected;
    } cases[] = {{7, BotLogicType::Hard}, {4, BotLogicType::Easy}, {12, BotLogicType::Insane},
                 {5, BotLogicType::Hard}, {0, BotLogicType::Easy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        SetStoryIndex(c.index);
        EXPECT_EQ(DifficultyManager::GetCurrentDifficultyData().BotLogicType, c.expected);
    }
}

TEST_F(DifficultyManagerTest, WithoutAdaptiveDifficultyOrRecordsTheRecordIsAllZeroAndEasy) {
    // Index 12 would pick Insane, so the Easy below can only come from adaptive difficulty being
    // off.
    SetStoryIndex(12);
    DifficultyManager::DecreaseDifficulty();
    _config->UseAdaptiveDifficulty = false;
    // Both start at values the call must overwrite, which shows that the outputs are written even
    // when it returns false.
    int index = -1;
    int shift = 0;
    EXPECT_FALSE(DifficultyManager::TryGetCurrentDifficultyLevel(index, shift));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(shift, 1) << "the in-battle step is handed out either way";
    const DifficultyData zero = DifficultyManager::GetCurrentDifficultyData();
    EXPECT_EQ(zero.BotLogicType, BotLogicType::Easy);
    // The configured Easy record has a factor of 0.8, so 0 tells the zero record from the first
    // one in the list.
    EXPECT_EQ(zero.PowerFactor, 0.0f);

    _config->UseAdaptiveDifficulty = true;
    // With the adaptive switch back on, the empty list alone makes the lookup fail.
    _config->DifficultyDatas.clear();
    EXPECT_FALSE(DifficultyManager::TryGetCurrentDifficultyLevel(index, shift));
}

TEST_F(DifficultyManagerTest, VictoriesAndDefeatsMoveTheStoryIndexWithinItsBounds) {
    // From 11 the first win reaches the maximum of 12 and the second is held there; the defeat
    // then takes two, to 10. From 1 a defeat would give -1 and is held at 0.
    SetStoryIndex(11);
    DifficultyManager::OnVictory();
    DifficultyManager::OnVictory();
    EXPECT_EQ(GameStorage::Data().StoryCurrentDifficultyIndex, 12);
    DifficultyManager::OnDefeat();
    EXPECT_EQ(GameStorage::Data().StoryCurrentDifficultyIndex, 10);
    SetStoryIndex(1);
    DifficultyManager::OnDefeat();
    EXPECT_EQ(GameStorage::Data().StoryCurrentDifficultyIndex, 0);
    EXPECT_EQ(GameStorage::Data().PvPCurrentDifficultyIndex, 0) << "outside PvP the PvP index stays";

    SetStoryIndex(9);
    GameStorage::Data().PvPCurrentDifficultyIndex = 4;
    _config->AdaptivePvP.StartIndex = 2;
    // Both indices return to their own StartIndex, the story from 9 to 0 and PvP from 4 to 2.
    DifficultyManager::SetDifficultyIndexToDefault(false);
    EXPECT_EQ(GameStorage::Data().StoryCurrentDifficultyIndex, 0);
    EXPECT_EQ(GameStorage::Data().PvPCurrentDifficultyIndex, 2);
}

TEST_F(DifficultyManagerTest, InBattleStepsMoveBothWaysAndASceneStartResetsThem) {
    // A decrease adds one to the shift and an increase takes one off: 1, 2, then 1.
    DifficultyManager::DecreaseDifficulty();
    DifficultyManager::DecreaseDifficulty();
    DifficultyManager::IncreaseDifficulty();
    EXPECT_EQ(DifficultyManager::SmartBotDifficultyShift(), 1);
    DifficultyManager::SetBotUnitsUpgradeLevels({{T::Knight, 4}});
    DifficultyManager::OnInit();
    EXPECT_EQ(DifficultyManager::SmartBotDifficultyShift(), 0);
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(T::Knight), 4) << "a built card table is kept";
}

TEST_F(DifficultyManagerTest, TheSpeedStepIsNeutralWithoutASchedule) {
    const auto neutral = DifficultyManager::GetCurrentBattleSpeedVariant();
    EXPECT_FLOAT_EQ(neutral.UnitsSpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(neutral.UnitsHealthMultiplier, 1.0f);
    // With no schedule to advance through, the step stays at 0.
    DifficultyManager::IncreaseBattleSpeedIndex();
    EXPECT_EQ(DifficultyManager::BattleSpeedVariantStep(), 0);

    DifficultyManager::SetCurrentBattleSpeedVariant({1.5f, 0.5f, 10.0f});
    EXPECT_FLOAT_EQ(DifficultyManager::GetCurrentBattleSpeedVariant().UnitsSpeedMultiplier, 1.5f);
}

TEST_F(DifficultyManagerTest, AKindMissingFromTheBotsCardTableIsAnError) {
    // This read has to come before the table is set: until then a kind falls back to level 1,
    // afterwards a missing one throws.
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(T::Knight), 1) << "before the table is built";

    DifficultyManager::SetBotUnitsUpgradeLevels({{T::Knight, 4}});
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(T::Knight), 4);
    EXPECT_THROW(DifficultyManager::GetBotUnitCurrentUpgradeLevel(T::Archer), std::out_of_range);
}

namespace {

/// Castles 0..4 whose Knight targets are 2, 3, 4, 6 and 8 (the Archer only at castle 3).
class BotProgressionTest : public DifficultyManagerTest {
protected:
    void SetUp() override {
        DifficultyManagerTest::SetUp();
        _castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        const int targets[] = {2, 3, 4, 6, 8};
        for (int target : targets) {
            Configs::CastleData castle;
            castle.BotCardDatas.push_back({T::Knight, target, {}});
            _castles->TutorialCastleDatas.push_back(castle);
        }
        _castles->TutorialCastleDatas[3].BotCardDatas.push_back({T::Archer, 5, {}});
        Configs::Set<Configs::CastlesConfig>(_castles.get());
        _config->UseBotProgression = true;
        // The player's levels stand in for targets a castle lacks, so they are all set to 1 to
        // keep the expected numbers fixed.
        for (const auto& [type, name] : MORTAL_ENTITY_TYPE_NAMES) {
            Managers::InventoryManager::GetEntitySave(type).UpgradeLevel = 1;
        }
    }

    // The current castle is the last one saved, hence one save more than the index: castle 2 needs
    // three.
    void AtCastle(int index) { CastlesStorage::Data().CastleSaves.resize(static_cast<std::size_t>(index) + 1); }

    std::shared_ptr<Configs::CastlesConfig> _castles;
};

}  // namespace

// Castle 2 plus 1.5 is 3.5, between castle 3 (Knight 6) and castle 4 (Knight 8). The level drawn
// depends on the random state, so twenty seeds are tried and only the range is checked.
TEST_F(BotProgressionTest, AFractionalIncrementLandsBetweenTheTwoCastlesAhead) {
    AtCastle(2);
    SetStoryIndex(5);  // LevelsCastleIncrement 1.5: castles 3 and 4
    for (int seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        DifficultyManager::CalculateBotUpgrades();
        const int knight = DifficultyManager::GetBotUpgradedCards().at(T::Knight);
        EXPECT_GE(knight, 6);
        EXPECT_LE(knight, 8);
        // Castle 4 has no Archer entry: the player's own level (1) is the far end.
        const int archer = DifficultyManager::GetBotUpgradedCards().at(T::Archer);
        EXPECT_GE(archer, 1);
        EXPECT_LE(archer, 5);
    }
    EXPECT_EQ(DifficultyManager::GetBotUpgradedCards().at(T::Wolf), 1) << "a kind no castle lists keeps the player's level";
}

// Castle 0 less 0.5 would fall before the first castle; it is held at castle 0, whose Knight
// target is exactly 2.
TEST_F(BotProgressionTest, ANegativeIncrementAtTheFirstCastleHoldsAtCastleZero) {
    AtCastle(0);
    SetStoryIndex(10);  // LevelsCastleIncrement -0.5
    Random::InitState(3);
    DifficultyManager::CalculateBotUpgrades();
    EXPECT_EQ(DifficultyManager::GetBotUpgradedCards().at(T::Knight), 2);
}

// The progression gives the Knight 2 here and the player has 5. Clamping raises the bot to 5;
// without it the bot stays at 2. UpdateBotCards must run again after the flag changes, since the
// card table keeps the levels last computed.
TEST_F(BotProgressionTest, ThePlayersLevelIsTheFloorWhenClampedAndTheCardsFollowTheProgression) {
    AtCastle(0);
    SetStoryIndex(10);
    Managers::InventoryManager::GetEntitySave(T::Knight).UpgradeLevel = 5;
    _config->ClampBotMinLevelByUserMaxLevel = true;
    DifficultyManager::UpdateBotCards();
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(T::Knight), 5);

    _config->ClampBotMinLevelByUserMaxLevel = false;
    DifficultyManager::UpdateBotCards();
    EXPECT_EQ(DifficultyManager::GetBotUnitCurrentUpgradeLevel(T::Knight), 2);
    EXPECT_EQ(DifficultyManager::GetCurrentCastleUnitUpgradeLevel(T::Knight), 2);
    EXPECT_EQ(DifficultyManager::GetCurrentCastleUnitUpgradeLevel(T::Wolf), 1);
}

// A card adds the sum of 2 up to its level: level 3 gives 2 + 3 = 5, levels 1 and 0 give nothing.
// The leading 1 in the last check is the deck's base.
TEST(DeckRating, ACardAddsTwoThroughItsLevel) {
    EXPECT_EQ(Managers::DeckRatingOfLevel(1), 0);
    EXPECT_EQ(Managers::DeckRatingOfLevel(0), 0);
    EXPECT_EQ(1 + Managers::DeckRatingOfLevel(3) + Managers::DeckRatingOfLevel(1), 6);
}

TEST_F(DifficultyManagerTest, TheSmartBotPlaysOnlyPastTheSecondStoryLevelWhenTheConfigAsksForIt) {
    TestSupport::LevelGame game(2);
    Services::Provide<IGameService>(&game);
    _config->UseSmartBotLogic = true;
    EXPECT_FALSE(DifficultyManager::SmartBotEnabled()) << "story level 2";
    game.level = 3;
    EXPECT_TRUE(DifficultyManager::SmartBotEnabled());
    _config->UseSmartBotLogic = false;
    EXPECT_FALSE(DifficultyManager::SmartBotEnabled());
    // The game lives on this test's stack, so the service must be withdrawn before it goes out of
    // scope.
    Services::Provide<IGameService>(nullptr);
}

namespace {

// Hands out its own member as the opponent, so a test changes the rating directly and the next
// call sees it.
class OpponentGame : public TestSupport::LevelGame {
public:
    EnemyAvatarInfo* GetEnemyAvatar() override { return &enemy; }
    EnemyAvatarInfo enemy;
};

}  // namespace

// The difference comes back without its sign: 55 against 40 gives 15 and true, 30 against 40 gives
// 10 and false. Without a game it is reset to 0.
TEST_F(DifficultyManagerTest, TheOpponentIsStrongerWhenItsRatingIsAboveThePlayersScore) {
    int diff = -1;
    EXPECT_FALSE(DifficultyManager::GetOpponentStronger(diff)) << "no opponent";
    EXPECT_EQ(diff, 0);
    OpponentGame game;
    Services::Provide<IGameService>(&game);
    GameStorage::Data().Stars = 40;
    game.enemy.RatingScore = 55;
    EXPECT_TRUE(DifficultyManager::GetOpponentStronger(diff));
    EXPECT_EQ(diff, 15);
    game.enemy.RatingScore = 30;
    EXPECT_FALSE(DifficultyManager::GetOpponentStronger(diff));
    EXPECT_EQ(diff, 10);
    Services::Provide<IGameService>(nullptr);
}

// The Wolf at level 4 would add 9 but is not among the predicted cards, so it does not count. An
// empty prediction leaves the base of 1.
TEST_F(DifficultyManagerTest, TheEnemyDeckRatingSumsThePredictedCardsAtTheBotsLevels) {
    DifficultyManager::SetBotUnitsUpgradeLevels({{T::Knight, 3}, {T::Archer, 1}, {T::Wolf, 4}});
    Managers::BotsManager::SetPredictedSmartBotCards({T::Knight, T::Archer});
    EXPECT_EQ(DifficultyManager::GetEnemyDeckRating(), 1 + (2 + 3));
    Managers::BotsManager::SetPredictedSmartBotCards({});
    EXPECT_EQ(DifficultyManager::GetEnemyDeckRating(), 1);
}

namespace {

/// Enemy units made on a story level, hard or not.
class HardLevelStrengthTest : public MortalTests::MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        _config->UseAdaptiveDifficulty = true;
        _config->DifficultyDatas = {{BotLogicType::Easy, 0, 0, 0.0f, 1.5f}};
        Configs::Set<DifficultyConfig>(_config.get());
        _levels->TutorialLevels.resize(1);
        _levels->TutorialLevels[0].LevelType = LevelType::Default;
        // A hard level's own factors are 2 for hit points and 3 for attack power, distinct from
        // each other and from the record's 1.5, so each result shows which factor was used.
        _levels->TutorialLevels[0].DifficultyData = {true, 90, 2.0f, 3.0f};
        Configs::Set<::LevelsConfig>(_levels.get());
        pools.AddUnitTemplate<Entities::Knight>("GroundUnit");
        DifficultyManager::Init();
    }
    void TearDown() override {
        // Configs holds a raw pointer to _levels, which dies with the fixture, so it is cleared
        // first.
        Configs::Set<::LevelsConfig>(nullptr);
        MortalWorldTest::TearDown();
    }

    std::unique_ptr<DifficultyConfig> _config = ScriptableObject::CreateInstance<DifficultyConfig>();
    std::unique_ptr<::LevelsConfig> _levels = ScriptableObject::CreateInstance<::LevelsConfig>();
};

}  // namespace

TEST_F(HardLevelStrengthTest, AHardLevelUsesItsOwnFactorsWhenTheBotsDeckIsStrongerElseEasesTheBot) {
    struct Case {
        const char* name;
        bool hard;
        int userPower;  // against a bot deck of 100
        float hitPoints;
        float attackPower;
    };
    const Case cases[] = {
        {"hard, the bot stronger", true, 50, 200.0f, 30.0f},
        {"hard, the player as strong", true, 90, 90.0f, 9.0f},
        {"not hard: the power factor", false, 50, 150.0f, 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level flag and the deck powers must be set before the spawn, because the unit's
        // stats are read straight after it.
        _levels->TutorialLevels[0].DifficultyData.IsHardLevel = c.hard;
        Managers::InventoryManager::SetDeckPowers(c.userPower, 100);

        auto* enemy = Spawn<Entities::Knight>(ArmyType::Enemy, Vector3(0, 0, 0), MortalTests::FighterStats(100.0f, 10.0f));

        ASSERT_NE(enemy, nullptr);
        EXPECT_FLOAT_EQ(enemy->EntityData.MaxHitPoints(), c.hitPoints);
        EXPECT_FLOAT_EQ(enemy->EntityData.AttackPower(), c.attackPower);
        // Each case ends with its unit back in the pool, and the next one still expects results
        // from the base stats, so factors must not pile up across spawns.
        enemy->ReturnToPool();
    }
}
