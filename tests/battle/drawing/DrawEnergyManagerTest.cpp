/*
 * Drives the per-side energy account through game events and static calls, then reads the balances
 * back. The fixture fills the config with one record per army, puts fakes in place of the game,
 * scene, remote values and battle screen, and initialises the manager last. From there a StartGame
 * event resets balances and picks the split schedules, while frames raised by a small component
 * let regeneration and schedules advance. The balances live in the config's own records, so a test
 * can read current energy and overflow apart as well as their sum. Schedules and the player's
 * level have to be set before StartGame to count for that game.
 */
#include "core/managers/DrawEnergyManager.h"

#include "core/app/BattleUI.h"
#include "core/config/remote/EnergySettings.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "entities/combat/AttackCommand.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/BattleSceneFake.h"
#include "tests/support/LevelGame.h"

#include <engine/core/Behaviour.h>
#include <engine/loop/Time.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

using namespace MortalTests;
using Managers::DrawEnergyManager;
using Managers::EnergyModifier;

namespace {

using Split = Configs::ArmyEnergySplit;

/// Remote values whose energy split record is the test's (none: the
/// config's default serves).
class SplitRemote : public Remote::RemoteVariables {
public:
    int GetIntValue(RemoteIntValue, int defaultValue) override { return defaultValue; }
    float GetFloatValue(RemoteFloatValue, float defaultValue) override { return defaultValue; }
    // Hands out a plain pointer while the record stays owned here. The readability check comes
    // first, so an unreadable remote throws for any type asked. Otherwise a type other than
    // EnergySettings, or an unset record, gives null, and null is what sends the manager to the
    // config's schedule.
    RemoteJson* GetJsonValue(std::type_index type) override {
        if (unreadable) throw std::runtime_error("Remote json EnergySettings: not a record");
        return type == std::type_index(typeid(Remote::EnergySettings)) ? record.get() : nullptr;
    }
    // Replaced as a whole by SetSchedules, which destroys the earlier record, so a pointer
    // obtained before that call must not be used after it.
    std::unique_ptr<Remote::EnergySettings> record;
    bool unreadable = false;
};

/// The battle screen while it is shown: it notes each energy cloud.
class CloudRecorder : public IBattleUI {
public:
    // Only the gain is kept, in order of arrival; the entity the cloud rises from is ignored.
    void SpawnEnergyCloud(MortalEntity*, float energyGain) override { clouds.push_back(energyGain); }
    std::vector<float> clouds;
};

/// The game service's frame as far as the energy hears it.
class GameFrame : public Behaviour {
protected:
    // Raises the update event once a frame for each such component in the world, so there must be
    // a single one or time would count double.
    void Update() override { ServicesEvents::GameUpdate(); }
};

// Maximum comes before start, and all four numbers are floats, so swapped arguments still compile.
// Energy(ArmyType::Player, 100, 50, 6, 0.5f) is a side that starts at 50 of 100 and regains 6 a
// second.
Configs::EnergyData Energy(ArmyType side, float maximum, float start, float regen, float rewardMultiplier) {
    Configs::EnergyData data;
    data.ArmyType = side;
    data.MaxEnergyLevel = maximum;
    data.StartEnergyLevel = start;
    data.EnergyRegenSpeed = regen;
    data.RewardEnergyMultiplier = rewardMultiplier;
    return data;
}

// Holds the fakes as members, so they live exactly as long as one test. The services and the
// battle screen are registered by address, which ties their registration to the fixture's
// lifetime.
class DrawEnergyManagerTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        // The sides differ in start (50 and 40) and in regeneration (6 and 5), so a test that read
        // the wrong side's record would see a wrong number.
        _gameConfig->EnergySettings.EnergyDatas = {Energy(ArmyType::Player, 100, 50, 6, 0.5f),
                                                   Energy(ArmyType::Enemy, 100, 40, 5, 0.5f)};
        // The list above has no Neutral entry. This default record starts at 0 and has no
        // regeneration.
        _gameConfig->EnergySettings.DefaultEnergyData = Energy(ArmyType::Neutral, 100, 0, 0, 0.5f);
        Services::Provide<IGameService>(&game);
        Services::Provide<ISceneService>(&scene);
        Services::Provide<Remote::RemoteVariables>(&remote);
        BattleUI::SetInstance(&screen);
        // Comes last, when the config records, the services and the screen it may look up are all
        // in place.
        DrawEnergyManager::Init();
    }

    // The screen is a member of this fixture, so its registration is taken back before the member
    // is destroyed.
    void TearDown() override {
        BattleUI::ClearInstance(&screen);
        MortalWorldTest::TearDown();
    }

    // Raises the event instead of calling the manager, so each test also proves that the manager
    // listens for a game start.
    static void StartGame() { ServicesEvents::StartGame(true); }

    // Fills both lists of a new remote record. An empty list is not the same as no record: it
    // still hides the config's schedule. Call it before StartGame, which is when the schedules are
    // picked.
    void SetSchedules(std::vector<Split> player, std::vector<Split> enemy) {
        remote.record = std::make_unique<Remote::EnergySettings>();
        remote.record->PlayerEnergySplit = std::move(player);
        remote.record->EnemyEnergySplit = std::move(enemy);
    }

    /// Steps `seconds` of real time at 1/60 s a frame with the game's frame raised.
    void StepRealSeconds(float seconds) {
        // Created on first use and kept, so a second call in the same test does not add another
        // component that raises the update twice a frame.
        if (_frame == nullptr) _frame = GameObject::Create("Game")->AddComponent<GameFrame>();
        // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction: 2.1 s
        // gives 126 frames even if the product falls a hair under 126.
        World::StepFrames(static_cast<int>(seconds * 60.0f + 0.5f));
    }

    // Gives the live record, where CurrentEnergy and OverflowEnergy stand apart. GetCurrentEnergy
    // returns their sum, which cannot show which of the two was spent.
    const Configs::EnergyData& PlayerAccount() { return _gameConfig->EnergySettings.GetEnergyData(ArmyType::Player); }

    // At level 5 the enemy's level factor is 1.0, so tests that leave the level alone see the
    // enemy's plain 40 at the start.
    TestSupport::LevelGame game{5};
    TestSupport::BattleSceneFake scene{true};
    SplitRemote remote;
    CloudRecorder screen;
    GameFrame* _frame = nullptr;
};

// Each case sets the balance outright, so none depends on the one before. With 90 of 100 and a
// gain of 20, 10 fill the account; the other 10 are lost for a total of 100, or kept as overflow
// for 110.
TEST_F(DrawEnergyManagerTest, AddEnergyKeepsTheCurrentEnergyWithinTheMaximumAndOverflowsOnlyWhenAllowed) {
    struct Case {
        const char* name;
        float current, overflow, count;
        bool allowOverflow;
        float expectedTotal;  // current plus overflow afterwards
    };
    const std::vector<Case> cases{
        {"below the maximum", 50, 0, 20, false, 70},
        {"past it, lost", 90, 0, 20, false, 100},
        {"past it, kept as overflow", 90, 0, 20, true, 110},
        {"overflow adds to earlier overflow", 100, 5, 20, true, 125},
        {"a negative amount stops at zero", 10, 0, -30, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, c.current, c.overflow);
        DrawEnergyManager::AddEnergy(ArmyType::Player, c.count, c.allowOverflow);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), c.expectedTotal);
    }
}

// Follows one account through both halves. From 95, a gain of 12 puts 5 into the current energy
// and 7 into overflow. Spending 10 then takes the 7 first and only 3 from the current energy,
// leaving 97.
TEST_F(DrawEnergyManagerTest, AGainPastTheMaximumIsOverflowAndSpendingTakesTheOverflowFirst) {
    std::vector<std::pair<ArmyType, float>> removed;
    *DrawEnergyManager::OnEnergyRemoved += Handler<ArmyType, float>::Closure(
        std::uintptr_t{1}, [&removed](ArmyType side, float count) { removed.emplace_back(side, count); }, "t");
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 95.0f, 0.0f);

    DrawEnergyManager::AddEnergy(ArmyType::Player, 12.0f, true);  // an energy bottle
    EXPECT_FLOAT_EQ(PlayerAccount().CurrentEnergy, 100.0f);
    EXPECT_FLOAT_EQ(PlayerAccount().OverflowEnergy, 7.0f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 107.0f);

    DrawEnergyManager::RemoveEnergy(ArmyType::Player, 10.0f);
    EXPECT_FLOAT_EQ(PlayerAccount().CurrentEnergy, 97.0f);
    EXPECT_FLOAT_EQ(PlayerAccount().OverflowEnergy, 0.0f);

    DrawEnergyManager::RemoveEnergy(ArmyType::Player, 200.0f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 0.0f) << "never below 0";
    // The event reports the amount asked for, not the amount found: the second entry is 200
    // although 97 were left. SetCurrentEnergy adds no entry of its own.
    EXPECT_EQ(removed, (std::vector<std::pair<ArmyType, float>>{{ArmyType::Player, 10.0f}, {ArmyType::Player, 200.0f}}));
}

// On a Defense level a removal leaves the enemy's and the neutral balance at 50, while the player
// drops to 20. The Default level is there to show that the enemy does pay elsewhere.
TEST_F(DrawEnergyManagerTest, OnADefenceLevelOnlyThePlayerPays) {
    std::vector<float> reported;
    *DrawEnergyManager::OnEnergyRemoved += Handler<ArmyType, float>::Closure(
        std::uintptr_t{1}, [&reported](ArmyType, float count) { reported.push_back(count); }, "t");
    struct Case {
        LevelType level;
        ArmyType side;
        float left;
    };
    for (const Case& c : {Case{LevelType::Defense, ArmyType::Enemy, 50}, Case{LevelType::Defense, ArmyType::Neutral, 50},
                          Case{LevelType::Defense, ArmyType::Player, 20}, Case{LevelType::Default, ArmyType::Enemy, 20}}) {
        SCOPED_TRACE(std::string(ToString(c.level)) + " " + ToString(c.side));
        Managers::LevelsManager::SetLoadedSceneType(c.level);
        DrawEnergyManager::SetCurrentEnergy(c.side, 50.0f, 0.0f);
        reported.clear();
        DrawEnergyManager::RemoveEnergy(c.side, 30.0f);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(c.side), c.left);
        // The event comes even when nothing is taken, with a count of 0 for a side that is spared
        // and 30 for one that pays.
        EXPECT_EQ(reported, std::vector<float>{50.0f - c.left});
    }
}

TEST_F(DrawEnergyManagerTest, TheEnemysEnergyScalesWithThePlayersStoryLevelAndItsDrawnFactor) {
    // The entry without chance is never drawn.
    _gameConfig->BotRandomEnergyDatas = {{0.0f, 5.0f}, {1.0f, 0.9f}};
    struct Case {
        int level;
        float levelFactor;
    };
    for (const Case& c : {Case{1, 0.3f}, Case{2, 0.3f}, Case{3, 0.7f}, Case{4, 0.7f}, Case{5, 1.0f}, Case{9, 1.0f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        game.level = c.level;
        StartGame();
        // Start energy times drawn factor times level factor: at level 1 that is 40 × 0.9 × 0.3 =
        // 10.8.
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 40.0f * 0.9f * c.levelFactor);
        // Far more than fits, with overflow refused, so the balance lands on the scaled maximum:
        // at level 3 that is 100 × 0.9 × 0.7 = 63.
        DrawEnergyManager::AddEnergy(ArmyType::Enemy, 500.0f, false);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 100.0f * 0.9f * c.levelFactor);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 50.0f) << "the player is not scaled";
    }
}

TEST_F(DrawEnergyManagerTest, AGameStartResetsTheBalancesAndKeepsAPlayerMultiplierSetBeforeIt) {
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 100.0f, 30.0f);
    DrawEnergyManager::SetMultiplier(ArmyType::Player, 2.0f);  // a double-energy powerup chosen before the battle

    StartGame();

    // The multiplier outlives the reset and scales the start as well as the maximum: 50 × 2 = 100
    // and 100 × 2 = 200. The 30 of overflow is dropped, and the enemy keeps its plain 40.
    EXPECT_FLOAT_EQ(PlayerAccount().CurrentEnergy, 100.0f);
    EXPECT_FLOAT_EQ(PlayerAccount().OverflowEnergy, 0.0f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetMaxEnergy(ArmyType::Player), 200.0f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 40.0f);
}

// One second adds 6 to the player (50 to 56) and 5 to the enemy (40 to 45). At time scale 2 the
// same 60 frames add 12, giving 68. Outside a battle scene the balance stands still though the
// frames go on.
TEST_F(DrawEnergyManagerTest, EnergyRegeneratesByScaledTimeOnlyInABattleScene) {
    StartGame();
    StepRealSeconds(1.0f);
    EXPECT_NEAR(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 56.0f, 1e-3);
    EXPECT_NEAR(DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy), 45.0f, 1e-3);

    Time::SetTimeScale(2.0f);
    StepRealSeconds(1.0f);
    EXPECT_NEAR(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 68.0f, 1e-3) << "twice as fast";

    Time::SetTimeScale(1.0f);
    scene.gameScene = false;
    StepRealSeconds(1.0f);
    EXPECT_NEAR(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 68.0f, 1e-3) << "none in the menu";
}

// Equal modifiers stack: 5 × 2 × 2 = 20. RemoveModifier takes away one equal entry, not all of
// them, so the next gain is 10, and removing an absent 3 leaves it at 10. The enemy's 0.5 must not
// touch the player's gains. OnEnergyAdded reports the scaled amount.
TEST_F(DrawEnergyManagerTest, ModifiersScaleEveryGainInOrderAndOneIsRemovedAtATime) {
    std::vector<float> added;
    *DrawEnergyManager::OnEnergyAdded += Handler<ArmyType, float>::Closure(
        std::uintptr_t{1}, [&added](ArmyType, float count) { added.push_back(count); }, "t");
    DrawEnergyManager::AddModifier(ArmyType::Player, EnergyModifier{2.0f});
    DrawEnergyManager::AddModifier(ArmyType::Player, EnergyModifier{2.0f});
    DrawEnergyManager::AddModifier(ArmyType::Enemy, EnergyModifier{0.5f});
    DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 0.0f, 0.0f);

    DrawEnergyManager::AddEnergy(ArmyType::Player, 5.0f, false);
    DrawEnergyManager::RemoveModifier(ArmyType::Player, EnergyModifier{2.0f});
    DrawEnergyManager::AddEnergy(ArmyType::Player, 5.0f, false);
    DrawEnergyManager::RemoveModifier(ArmyType::Player, EnergyModifier{3.0f});  // none equal: nothing changes
    DrawEnergyManager::AddEnergy(ArmyType::Player, 5.0f, false);

    EXPECT_EQ(added, (std::vector<float>{20.0f, 10.0f, 10.0f}));
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 40.0f);
}

TEST_F(DrawEnergyManagerTest, TheSplitFollowsItsScheduleAndAFinalStepNeverChanges) {
    // A step is the split followed by the seconds until the next one. The player moves from 0.5 to
    // 0.9 after 2 s. The enemy's first step has a negative delay, so its 0.1 is never reached.
    SetSchedules({Split{0.5f, 2.0f}, Split{0.9f, 3.0f}}, {Split{0.6f, -1.0f}, Split{0.1f, 1.0f}});
    StartGame();
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.5f);

    // A tenth of a second past the 2 s delay, so that rounding in the summed frame times cannot
    // leave the change a frame late.
    StepRealSeconds(2.1f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.9f);
    StepRealSeconds(10.0f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.9f) << "the last step stays";
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Enemy), 0.6f) << "no delay: never moves";
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Neutral), 0.6f) << "the enemy's schedule";

    StartGame();
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.5f) << "each game starts over";
}

TEST_F(DrawEnergyManagerTest, WithoutARemoteScheduleTheConfigsServesAndAnEmptyListGetsTheDefaultStep) {
    _gameConfig->EnergySettings.EnergyInfo.PlayerEnergySplit = {Split{0.4f, -1.0f}};
    _gameConfig->EnergySettings.EnergyInfo.EnemyEnergySplit = {Split{0.3f, -1.0f}};
    StartGame();
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.4f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Enemy), 0.3f);

    // The record now exists, so the config's 0.4 no longer counts for the player. The empty list
    // falls to the default step of 0.71, while the enemy's filled list is used as it stands.
    SetSchedules({}, {Split{0.2f, -1.0f}});
    StartGame();
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.71f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Enemy), 0.2f);
}

// The exception from the remote values must not escape the game start: it is reported as an error,
// the config's 0.4 is used, and the balance is still reset to 50.
TEST_F(DrawEnergyManagerTest, AnUnreadableRemoteScheduleIsReportedAndTheConfigsServes) {
    ExpectErrorContaining("EnergySplitSettings: Remote json EnergySettings: not a record");
    _gameConfig->EnergySettings.EnergyInfo.PlayerEnergySplit = {Split{0.4f, -1.0f}};
    remote.unreadable = true;

    StartGame();

    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergySplit(ArmyType::Player), 0.4f);
    EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), 50.0f) << "the game still starts";
}

// The reward is 20 × 0.5 = 10. At a split of 0.71 the killer's side gets 7.1 and the other side
// 2.9. A cloud shows only the player's share, whichever side killed, and a share of 0 makes none.
TEST_F(DrawEnergyManagerTest, AKillPaysTheKillersSideItsSplitAndTheOpponentTheRest) {
    struct Case {
        const char* name;
        ArmyType killer;
        float split;
        float killerGain, opponentGain;
        std::vector<float> clouds;
    };
    // The victim costs 20 and each side's reward multiplier is 0.5: a reward of 10.
    const Case cases[] = {
        {"the player's kill", ArmyType::Player, 0.71f, 7.1f, 2.9f, {7.1f}},
        {"the enemy's kill", ArmyType::Enemy, 0.71f, 7.1f, 2.9f, {2.9f}},
        {"the enemy keeps all: no cloud", ArmyType::Enemy, 1.0f, 10.0f, 0.0f, {}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides get the same single step without a delay, set before StartGame so that this
        // game picks it up.
        SetSchedules({Split{c.split, -1.0f}}, {Split{c.split, -1.0f}});
        StartGame();
        const ArmyType victimSide = Entities::ArmyExtensions::GetOpponent(c.killer);
        // Set after StartGame, which would otherwise put the start energy back. No frame is
        // stepped later, so regeneration adds nothing to the gains.
        DrawEnergyManager::SetCurrentEnergy(c.killer, 0.0f, 0.0f);
        DrawEnergyManager::SetCurrentEnergy(victimSide, 0.0f, 0.0f);
        screen.clouds.clear();
        MortalEntityStats victimStats = FighterStats();
        victimStats.EnergyCost = 20.0f;
        // The x += 4 moves every case to fresh ground, away from the fighters of earlier ones. The
        // killer below reads the new x and so stands 2 units from its own victim.
        Knight* victim = Place<Knight>(victimSide, Vector3(x += 4.0f, 0, 0), victimStats);
        Knight* killer = Place<Knight>(c.killer, Vector3(x, 0, 2));

        victim->Hit(*std::make_shared<AttackCommand>(killer, 1.0f, 1000.0f));

        EXPECT_NEAR(DrawEnergyManager::GetCurrentEnergy(c.killer), c.killerGain, 1e-4);
        EXPECT_NEAR(DrawEnergyManager::GetCurrentEnergy(victimSide), c.opponentGain, 1e-4);
        // Stops the test on a wrong count, since the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(screen.clouds.size(), c.clouds.size());
        for (std::size_t i = 0; i < c.clouds.size(); ++i) EXPECT_NEAR(screen.clouds[i], c.clouds[i], 1e-4);
    }
}

}  // namespace
