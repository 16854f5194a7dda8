#include "battle/bots/SmartBotBrain.h"

#include "battle/bots/BotsTypes.h"
#include "battle/config/BattleConfigTypes.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "core/app/BattleSequence.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/storage/StorageTypes.h"
#include "core/util/Debug.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"
#include "tests/support/TempDataRoot.h"

#include <engine/loop/Time.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace MortalTests;
using Vantu::SmartBot::SmartBotBrain;
using Vantu::SmartBot::SmartBotConfig;
using Managers::DifficultyManager;
using T = MortalEntityType;
using BotUnitClass = BotUnitsSettings::BotUnitClass;

namespace {

constexpr float KNIGHT_COST = 3.0f;
constexpr float ARCHER_COST = 4.0f;
/// The fixture's decks: knights and archers (drawn from 2 s on), and knights with the special cleric.
constexpr const char* KNIGHTS_AND_ARCHERS = "Data/Waves/BotWaves";
constexpr const char* KNIGHTS_AND_CLERIC = "Test/ClericDeck";

/// Every side holds a living tower.
class TowersStanding : public IBattleSequence {
public:
    void RegisterTower(Entities::Tower*) override {}
    bool TryGetNearTower(Entities::MortalEntity*, Entities::Tower*& tower) override {
        tower = nullptr;
        return false;
    }
    bool HasTowersAliveByArmy(ArmyType) override { return true; }
};

/// One logged line and the scaled time it came at.
struct Line {
    float time;
    std::string text;
};

/// A smart bot on a bare battle: knights (3 energy) and archers (4), an
/// archer worth two knights, knights melee and archers ranged, one
/// difficulty level without faults and without in-battle steps. Decisions
/// are read from the bot's own log, which the fixture turns on.
class SmartBotBrainTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterStorageTypes();
        RegisterBotsTypes();
        Configs::RegisterBattleConfigTypes();
        Managers::StatsManager::GetSettings(T::Knight)->Stats.EnergyCost = KNIGHT_COST;
        Managers::StatsManager::GetSettings(T::Archer)->Stats.EnergyCost = ARCHER_COST;
        _gameConfig->EnergySettings.DefaultEnergyData.MaxEnergyLevel = 1000.0f;
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
        LoadOwnAssets();

        config = ScriptableObject::CreateInstance<SmartBotConfig>();
        config->UnitsRatioSettings = AssetRef<UnitsRatioSettings>("Test/Ratios");
        config->BotUnitsSettings.BotUnitInfos = {{T::Knight, BotUnitClass::Melee, 1.0f},
                                                 {T::Archer, BotUnitClass::Range, 1.0f}};
        config->CustomUnitRules = {T::Cleric, T::Bread};
        level().MinEnergyForSpawnWave = 10.0f;
        level().DisableDecreaseDifficulty = true;
        Configs::Set<SmartBotConfig>(config.get());
        BattleSequence::SetInstance(&towers);

        Debug::SetDebugMode(true);
        Debug::OnLog += Handler<std::string>::Closure(
            1, [this](std::string text) { lines.push_back({Time::time(), std::move(text)}); }, "Recorder");
        GameEvents::OnMortalEntityCreated->Subscribe(
            Handler<MortalEntity*>::Closure(2, [this](MortalEntity*) { ++created; }, "Recorder"));
    }

    void TearDown() override {
        BattleSequence::ClearInstance(&towers);
        Configs::Set<SmartBotConfig>(nullptr);
        MortalWorldTest::TearDown();
    }

    /// The smart bot's only difficulty level.
    SmartBot::DifficultyLevel& level() {
        if (config->BotDifficulty.DifficultyLevels.empty()) config->BotDifficulty.DifficultyLevels.resize(1);
        return config->BotDifficulty.DifficultyLevels.front();
    }

    /// A brain of the enemy side with the deck, its drawer set up; not started.
    SmartBotBrain* MakeBrain(const char* deck = KNIGHTS_AND_ARCHERS) {
        auto* brain = GameObject::Create("SmartBot")->AddComponent<SmartBotBrain>();
        brain->DrawerInfo.ArmyType = ArmyType::Enemy;
        brain->DrawerInfo.SetSpawnSettings(AssetRef<SpawnSettings>(deck));
        brain->InitDrawer();
        return brain;
    }

    /// A brain playing from now on, as the battle starts it.
    SmartBotBrain* StartBrain(const char* deck = KNIGHTS_AND_ARCHERS) {
        auto* brain = GameObject::Create("SmartBot")->AddComponent<SmartBotBrain>();
        EnemyDrawerInfo info;
        info.SetSpawnSettings(AssetRef<SpawnSettings>(deck));
        brain->Init(info);
        return brain;
    }

    /// `count` characters of the kind for the side, in a row far from the
    /// other side's, costing `energyCost` each; counted from the next frame.
    template <class Unit>
    void AddUnits(ArmyType side, int count, float energyCost = 0.0f) {
        const float z = side == ArmyType::Player ? -15.0f : 15.0f;
        MortalEntityStats stats = FighterStats();
        stats.EnergyCost = energyCost;
        for (int i = 0; i < count; ++i) Spawn<Unit>(side, Vector3(static_cast<float>(_row++) - 10.0f, 0.0f, z), stats);
    }

    /// Lets the drawer finish, then takes every side's units off the books.
    void ClearArmies(SmartBotBrain* brain) {
        StepUntil([brain] { return !brain->DrawerInfo.Drawer().InSpawnSequence(); }, 600);
        Managers::ArmyManager::ClearArmies();
        _row = 0;
    }

    static void SetEnergy(float energy) { Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, energy, 0); }
    static float Energy() { return Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Enemy); }

    /// The bot's lines that contain `text`.
    std::vector<Line> LinesWith(const std::string& text) const {
        std::vector<Line> found;
        for (const Line& line : lines) {
            if (line.text.find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    bool Logged(const std::string& text) const { return !LinesWith(text).empty(); }

    /// The decisions in order: W a drawn wave, I an inaction wait.
    std::string Decisions() const {
        std::string shape;
        for (const Line& line : lines) {
            if (line.text.find("Drawing") != std::string::npos) shape += 'W';
            if (line.text.find("Bot can't spawn wave") != std::string::npos) shape += 'I';
        }
        return shape;
    }

    static void StepSeconds(float seconds) {
        const float end = Time::time() + seconds;
        while (Time::time() < end) World::Step();
    }

    std::shared_ptr<SmartBotConfig> config;
    TowersStanding towers;
    std::vector<Line> lines;
    int created = 0;

private:
    /// The matchup table and the cleric deck, loaded once from a folder of
    /// the test's own; the fixture's data folder stays in force.
    void LoadOwnAssets() {
        const std::string root = Resources::dataRoot();
        {
            TestSupport::TempDataRoot own("smart-bot");
            own.WriteResource("Test/Ratios", R"({"$class": "UnitsRatioSettings",
                "UnitRatioInfos": [{"AUnitType": 2, "BUnitType": 1, "ABRatio": 2}]})");
            own.WriteResource("Test/ClericDeck", R"({"$class": "SpawnSettings",
                "Waves": [{"UnitType": 1}, {"UnitType": 9}, {"UnitType": 1}]})");
            ASSERT_NE(Resources::Load<UnitsRatioSettings>("Test/Ratios"), nullptr);
            ASSERT_NE(Resources::Load<SpawnSettings>("Test/ClericDeck"), nullptr);
        }
        Resources::SetDataRoot(root);
    }

    int _row = 0;
};

}  // namespace

TEST_F(SmartBotBrainTest, TheDeckIsTheWavesDistinctKindsInWaveOrder) {
    EXPECT_EQ(MakeBrain(KNIGHTS_AND_CLERIC)->AllCards(), (std::vector<T>{T::Knight, T::Cleric}));
}

TEST_F(SmartBotBrainTest, AStrongerPlayerIsCounteredWithTheCheapestAnswerElseTheBotLacksAClassAndPlaysItCheap) {
    struct Case {
        int botKnights;
        float counterFault;
        const char* wave;
        bool counter;
    };
    // Knights are worth half an archer: the player's six weigh 3, three of the
    // bot's 1.5. Then m = 1 - 1.5 / 3 + 0.1 = 0.6; knights would take
    // RoundToInt(0.6 x 6 / 1) = 4 for 12 energy, archers RoundToInt(1.8) = 2 for 8.
    // Otherwise the bot lacks ranged units, and its energy beyond the reserve
    // of 75 (25) buys RoundToInt(6.25) archers.
    const Case cases[] = {
        {3, 0.0f, "Drawing 2 Archer", true},
        {6, 0.0f, "Drawing low cost wave 6 Archer", false},  // equal power
        {3, 1.0f, "Drawing low cost wave 6 Archer", false},  // the counter fault
    };
    SmartBotBrain* brain = MakeBrain();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.botKnights << " knights, fault " << c.counterFault);
        brain->DifficultyLevel.CounterSpawnFaultChance = c.counterFault;
        AddUnits<Knight>(ArmyType::Player, 6);
        AddUnits<Knight>(ArmyType::Enemy, c.botKnights);
        SetEnergy(100.0f);
        World::Step();
        lines.clear();

        float delay = -1.0f;
        ASSERT_TRUE(brain->CheckAndSpawnWave(delay));

        EXPECT_EQ(Logged("Player in powerfull!"), c.counter);
        EXPECT_TRUE(Logged(c.wave));
        const Vector2 range = c.counter ? level().CounterSpawnDelay : level().DefaultSpawnDelay;
        EXPECT_GE(delay, range.x);
        EXPECT_LE(delay, range.y);
        if (c.counter) {
            EXPECT_EQ(brain->LastCounteredType(), T::Knight);
            EXPECT_EQ(brain->LastCounteredCount(), 6);
        }
        ClearArmies(brain);
    }
}

TEST_F(SmartBotBrainTest, TheTargetClassIsTheSmallestOneOrWithTheClassFaultTheLargestTiesGoingToMelee) {
    struct Case {
        int knights;
        int archers;
        float classFault;
        const char* wave;
    };
    const Case cases[] = {
        {3, 3, 0.0f, "Drawing low cost wave 8 Knight"},  // a tie: melee, the first class
        {3, 3, 1.0f, "Drawing low cost wave 8 Knight"},
        {3, 1, 0.0f, "Drawing low cost wave 6 Archer"},
        {3, 1, 1.0f, "Drawing low cost wave 8 Knight"},
        {1, 3, 1.0f, "Drawing low cost wave 6 Archer"},
    };
    SmartBotBrain* brain = MakeBrain();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.knights << " knights, " << c.archers << " archers, fault " << c.classFault);
        brain->DifficultyLevel.SpawnClassFaultChance = c.classFault;
        AddUnits<Knight>(ArmyType::Enemy, c.knights);
        AddUnits<Archer>(ArmyType::Enemy, c.archers);
        SetEnergy(100.0f);
        World::Step();
        lines.clear();

        float delay = 0.0f;
        brain->CheckAndSpawnWave(delay);

        EXPECT_TRUE(Logged(c.wave));
        ClearArmies(brain);
    }
}

TEST_F(SmartBotBrainTest, TheStrongestScanKeepsTheCounteredFieldsOnEachNewMaximum) {
    SmartBotBrain* brain = MakeBrain();
    AddUnits<Knight>(ArmyType::Player, 6);  // power 3
    AddUnits<Archer>(ArmyType::Player, 1);  // power 2
    World::Step();

    EXPECT_EQ(brain->GetStrongestPlayerUnit(false), T::Knight);
    EXPECT_EQ(brain->LastCounteredType(), T::Knight);
    EXPECT_EQ(brain->LastCounteredCount(), 6);
    // The scan's first key (None, of no power) is a new maximum and moves the
    // fields before the knights are reached, so the knights are countered again.
    EXPECT_EQ(brain->GetStrongestPlayerUnit(true), T::Knight);

    AddUnits<Knight>(ArmyType::Player, 1);
    World::Step();
    EXPECT_EQ(brain->GetStrongestPlayerUnit(true), T::Knight);
    EXPECT_EQ(brain->LastCounteredCount(), 7);
}

TEST_F(SmartBotBrainTest, BelowTheReserveTheBotWaitsAfterAWaveThenSendsAWaveOfNoUnitsThatCostsNothing) {
    level().DefaultSpawnDelay = {0.5f, 0.5f};
    level().IgnoreMinEnergyForSpawnDelay = {1.2f, 1.2f};
    level().InactionDelay = {0.25f, 0.25f};
    SetEnergy(50.0f);  // above the wave minimum, below the reserve of 75
    StartBrain();

    StepSeconds(2.0f + 1.6f);

    // At 2 s the first wave; then inaction waits of 0.25 s until 1.2 s have passed since it.
    EXPECT_EQ(Decisions(), "WIIIW");
    // 25 energy short of the reserve: RoundToInt(-25 / 3) knights, nothing drawn, nothing paid.
    EXPECT_EQ(LinesWith("Drawing low cost wave -8 Knight").size(), 2u);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(Energy(), 50.0f);
}

TEST_F(SmartBotBrainTest, BelowTheWaveMinimumTheBotChecksAgainEverySecond) {
    SetEnergy(5.0f);
    StartBrain();

    StepSeconds(2.0f + 3.5f);

    const std::vector<Line> waits = LinesWith("Bot can't spawn wave, waiting 1");
    ASSERT_EQ(waits.size(), 4u);
    for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(waits[i].time - waits[i - 1].time, 1.0f, 0.05f);
    EXPECT_FALSE(Logged("Drawing"));
}

TEST_F(SmartBotBrainTest, TheLastThreeSecondsCutTheWaitShortUnlessTheFaultIgnoresItAndStopAllWaiting) {
    level().DefaultSpawnDelay = {5.0f, 5.0f};
    level().IgnoreMinEnergyForSpawnDelay = {5.0f, 5.0f};
    level().ReactionDelay = {0.2f, 0.2f};
    struct Case {
        float ignoreFault;
        bool cut;
    };
    for (const Case& c : {Case{0.0f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "fault " << c.ignoreFault);
        level().SpawnCountFaultChance = c.ignoreFault;
        SetEnergy(50.0f);
        lines.clear();
        SmartBotBrain* brain = StartBrain();
        StepSeconds(2.5f);  // the first wave came at 2 s: a wait of 5 s
        ASSERT_EQ(Decisions(), "W");

        Raise(GameEvents::OnLevelTimerTick, 10);
        StepSeconds(0.5f);
        EXPECT_FALSE(brain->QuickSpawnMode());
        EXPECT_EQ(Decisions(), "W");

        Raise(GameEvents::OnLevelTimerTick, 3);
        StepSeconds(0.5f);
        EXPECT_TRUE(brain->QuickSpawnMode());
        EXPECT_EQ(Logged("Bot delay is bracked!"), c.cut);
        EXPECT_EQ(Logged("Bot wait for reaction after break"), c.cut);
        if (!c.cut) {
            EXPECT_EQ(Decisions(), "W");
            StepSeconds(4.0f);  // the wait runs out at 7 s
        }
        // From now on no wait: every decision draws at once, none waits for energy.
        const std::string after = Decisions().substr(1);
        EXPECT_GE(after.size(), 2u);
        EXPECT_EQ(after.find('I'), std::string::npos) << after;
        EXPECT_GE(LinesWith("Bot wait for 0s").size(), 2u);

        GameObject::Destroy(brain->gameObject());
        World::Step();
    }
}

TEST_F(SmartBotBrainTest, AnOfferOfSpellsEasesTheBotByTwoStepsExceptOnInsane) {
    auto difficulty = ScriptableObject::CreateInstance<DifficultyConfig>();
    difficulty->UseAdaptiveDifficulty = true;
    Configs::Set<DifficultyConfig>(difficulty.get());
    int changes = 0;
    GameEvents::OnSmartBotDifficultyChange->Subscribe(Handler<>::Closure(3, [&changes] { ++changes; }, "Recorder"));
    struct Case {
        BotLogicType logic;
        int steps;
    };
    for (const Case& c : {Case{BotLogicType::Insane, 0}, Case{BotLogicType::Hard, 2}}) {
        SCOPED_TRACE(ToString(c.logic));
        difficulty->DifficultyDatas = {{c.logic, 0, 0, 0.0f, 1.0f}};
        const int shift = DifficultyManager::SmartBotDifficultyShift();
        changes = 0;
        SmartBotBrain* brain = MakeBrain();
        brain->Subscribe();

        Raise(GameEvents::OnSpellsRewardedByOffer);

        EXPECT_EQ(DifficultyManager::SmartBotDifficultyShift() - shift, c.steps);
        EXPECT_EQ(changes, c.steps > 0 ? 1 : 0);
        GameObject::Destroy(brain->gameObject());
        World::Step();
    }
    EXPECT_TRUE(Logged("!!! Bot logic difficulty changed from Easy to Easy !!!"));
    Configs::Set<DifficultyConfig>(nullptr);
}

TEST_F(SmartBotBrainTest, AClericComesOnlyForEnoughCheapPlayerCharacters) {
    struct Case {
        int playerUnits;
        float unitCost;
        bool cleric;
    };
    // The default rule: at least 5 player characters of a mean cost of at most 10.
    const Case cases[] = {{0, 0.0f, false}, {5, 10.0f, true}, {4, 10.0f, false}, {5, 11.0f, false}, {8, 2.0f, true}};
    SmartBotBrain* brain = MakeBrain(KNIGHTS_AND_CLERIC);
    SetEnergy(100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playerUnits << " units costing " << c.unitCost);
        AddUnits<Knight>(ArmyType::Player, c.playerUnits, c.unitCost);
        World::Step();

        WaveSettings wave;
        EXPECT_EQ(brain->TryDrawCustomRuleUnits(wave), c.cleric);
        if (c.cleric) {
            EXPECT_EQ(wave.UnitType, T::Cleric);
            EXPECT_EQ(wave.UnitsCount, 1);
        }
        ClearArmies(brain);
    }
    // Special units never enter the normal choice.
    EXPECT_EQ(brain->GetCurrentCards(T::None), (std::vector<T>{T::Knight}));
}

TEST_F(SmartBotBrainTest, TheCountFaultMakesASmallerWaveButNeverOneFromNothing) {
    SmartBotBrain* brain = MakeBrain();
    brain->DifficultyLevel.SpawnCountFaultChance = 1.0f;
    for (int count : {-8, 0, 1}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(brain->GetWaveSettings(T::Knight, count).UnitsCount, count);
    }
    for (int i = 0; i < 20; ++i) {
        const int count = brain->GetWaveSettings(T::Knight, 5).UnitsCount;
        EXPECT_GE(count, 1);
        EXPECT_LT(count, 5);
    }
}

TEST_F(SmartBotBrainTest, TheBackgroundRoutinesStepTheDifficultyAndTheBattleSpeedOnTheirSchedules) {
    level().DisableDecreaseDifficulty = false;
    level().MinEnergyForSpawnWave = 1000.0f;  // the bot itself only waits
    auto& schedule = config->BotDifficulty.BattleDifficultyInfo;
    schedule.DecreaseDifficultyDelays = {{10, 11, SmartBot::DifficultyChangeType::Decrease}};
    schedule.BattleSpeedVariants = {{1.0f, 1.0f, 3.0f}, {1.5f, 2.0f, -1.0f}};
    StartBrain();

    // The speed steps 3 s after the first decision, the difficulty 10 s after it.
    StepSeconds(2.0f + 2.8f);
    EXPECT_EQ(DifficultyManager::BattleSpeedVariantStep(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(DifficultyManager::BattleSpeedVariantStep(), 1);
    EXPECT_TRUE(Logged("!!! Battle speed changed! New hp mult = 2 / New speed mult = 1.5 !!!"));

    StepSeconds(6.5f);  // 11.8 s in
    EXPECT_EQ(DifficultyManager::SmartBotDifficultyShift(), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(DifficultyManager::SmartBotDifficultyShift(), 1);
    StepSeconds(10.0f);
    EXPECT_EQ(DifficultyManager::SmartBotDifficultyShift(), 2);
    EXPECT_EQ(DifficultyManager::BattleSpeedVariantStep(), 1) << "the last variant holds";
}

TEST_F(SmartBotBrainTest, DecisionLinesAreWrittenInDebugModeOnly) {
    SmartBotBrain::BotBrainLog("Bot wait for 1s");
    Debug::SetDebugMode(false);
    SmartBotBrain::BotBrainLog("Bot wait for 2s");

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("<b><color=#FFFF00>Smart Bot:</color></b> Bot wait for 1s"), std::string::npos);
}
