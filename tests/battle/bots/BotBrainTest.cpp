#include "battle/bots/BotBrain.h"

#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/PowerupsManager.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/managers/BotsManager.h"
#include "core/managers/DifficultyManager.h"
#include "meta/config/MetaConfig.h"

#include "tests/battle/bots/BrainWorld.h"

#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

using namespace BrainTests;

namespace {

/// Remote values at their defaults but for the bot's spell budgets.
class SpellsRemote : public DefaultRemote {
public:
    Remote::BotEffectiveness effectiveness;

    Remote::RemoteJson* GetJsonValue(std::type_index type) override {
        return type == std::type_index(typeid(Remote::BotEffectiveness)) ? &effectiveness : nullptr;
    }
    /// Every logic type of this world (Easy: no difficulty config) gets uses in [min, max).
    void SetBudget(BotLogicType logicType, int min, int max) { effectiveness.BotSpells = {{logicType, min, max}}; }
};

/// The brain world with the fireball's settings beside the units' (a
/// reload of no length, so the side's spell is always ready) and a long
/// spell delay, so a logic's timer can be watched without a cast.
class BotBrainTest : public BrainWorldTest {
protected:
    static constexpr float SPELL_DELAY = 100.0f;
    static constexpr MortalEntityType FIREBALL = MortalEntityType::FireballSpell;

    void SetUp() override {
        BrainWorldTest::SetUp();
        // Loaded before the data root moves; later loads find them cached.
        Resources::Load<SpawnSettings>(WAVES);
        Resources::Load<SpawnSettings>("Data/Waves/NoWaves");
        Resources::SetDataRoot(std::string(VANTU_SOURCE_DIR) + "/tests/fixtures/spells");
        Managers::StatsManager::Init();
        Managers::StatsManager::GetSettings(FIREBALL)->Stats.AttackInfo.AttackTime = 0.0f;
        _gameConfig->DefaultBotSpellDelayMinMax = Vector2(SPELL_DELAY, SPELL_DELAY);
        Services::Provide<Remote::RemoteVariables>(&spellsRemote);
        Configs::Set<MetaConfig>(meta.get());
    }

    /// Locks the spell far beyond the player's level.
    void LockSpell(MortalEntityType spell) {
        MetaConfig::UnitUnlockData data;
        data.EntityType = spell;
        data.UnlockInfo.UnlockIndex = 999;
        meta->SpellUnlockDatas.push_back(data);
    }

    BotSpellLogic& Logic(MortalEntityType spell) { return *EnemyBrain()->Spells.at(spell); }

    SpellsRemote spellsRemote;
    std::unique_ptr<MetaConfig> meta = ScriptableObject::CreateInstance<MetaConfig>();
};

}  // namespace

// The spell budget.

TEST_F(BotBrainTest, TheSpellBudgetOfALevelFollowsItsKindTheRemoteEntryAndTheStoryLevel) {
    using L = BotLogicType;
    struct Case {
        const char* name;
        LevelType level;
        L logic;
        int storyLevel;
        std::set<int> allowed;
    };
    spellsRemote.SetBudget(L::Hard, 4, 6);
    const Case cases[] = {
        {"journey", LevelType::Journey, L::Hard, 9, {0}},
        {"remote entry", LevelType::Default, L::Hard, 10, {4, 5}},
        {"easy", LevelType::Default, L::Easy, 9, {0}},
        {"medium", LevelType::Default, L::Medium, 9, {0}},
        {"medium plus, every third level", LevelType::Default, L::MediumPlus, 9, {2, 3}},
        {"medium plus, other levels", LevelType::Default, L::MediumPlus, 10, {1}},
        {"insane plus, every third level", LevelType::Default, L::InsanePlus, 12, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels->TutorialLevels[0].LevelType = c.level;
        game.level = c.storyLevel;
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) seen.insert(BotBrain::GetSpellsPerLevel(c.logic));
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(BotBrainTest, UsesGoRoundTheShuffledSpellsAndAnUnavailableOneStillTakesItsShare) {
    constexpr MortalEntityType RAGE = MortalEntityType::RageSpell;
    spellsRemote.SetBudget(BotLogicType::Easy, 3, 4);
    struct Case {
        MortalEntityType locked;
        MortalEntityType available;
        int uses;
    };
    // A shuffle of two swaps them: the rage comes first. Round a budget of
    // 3: first, second, first.
    for (const Case& c : {Case{FIREBALL, RAGE, 2}, Case{RAGE, FIREBALL, 1}}) {
        SCOPED_TRACE(ToString(c.available));
        meta->SpellUnlockDatas.clear();
        LockSpell(c.locked);
        StartBattle();
        EnemyBrain()->Spells[RAGE] = std::make_unique<BotRageClusterSpell>();

        StepSeconds(0.1f);

        ASSERT_EQ(EnemyBrain()->CurrentBotSpells(), (std::vector<MortalEntityType>{RAGE, FIREBALL}));
        EXPECT_EQ(Logic(c.available).MaxUseCount(), c.uses);
        EXPECT_EQ(Logic(c.locked).MaxUseCount(), 0);
        EXPECT_EQ(EnemyBrain()->LastSpellsCount(), 3);

        // The same budget again: what was handed out counts, nothing more comes.
        Raise(GameEvents::OnSmartBotDifficultyChange);
        EXPECT_EQ(Logic(c.available).MaxUseCount(), c.uses);
        EXPECT_EQ(EnemyBrain()->LastSpellsCount(), 3);
        Object::DestroyImmediate(sequence->gameObject());
    }
}

TEST_F(BotBrainTest, ALargerBudgetAfterADifficultyChangeHandsOutWhatTheUsesAndTheCastsLeave) {
    spellsRemote.SetBudget(BotLogicType::Easy, 3, 4);
    StartBattle();
    StepSeconds(0.1f);
    ASSERT_EQ(Logic(FIREBALL).MaxUseCount(), 3);

    // 6 - 3 handed out - 1 the side has cast.
    Raise(GameEvents::OnSpellDestinated, ArmyType::Enemy, FIREBALL);
    spellsRemote.SetBudget(BotLogicType::Easy, 6, 7);
    Raise(GameEvents::OnSmartBotDifficultyChange);

    EXPECT_EQ(Logic(FIREBALL).MaxUseCount(), 5);
    EXPECT_EQ(EnemyBrain()->LastSpellsCount(), 5);
}

TEST_F(BotBrainTest, WithOneSpellItsTimerAdvancesEveryOtherFrameByOneFramesTime) {
    spellsRemote.SetBudget(BotLogicType::Easy, 1, 2);
    StartBattle();
    StepSeconds(0.1f);
    ASSERT_EQ(Logic(FIREBALL).MaxUseCount(), 1);
    const float before = Logic(FIREBALL).InternalUseTime();
    ASSERT_LE(before, SPELL_DELAY);

    for (int frame = 0; frame < 20; ++frame) World::Step();

    const float frames = (before - Logic(FIREBALL).InternalUseTime()) / Time::deltaTime();
    EXPECT_NEAR(frames, 10.0f, 1.01f);
}

TEST_F(BotBrainTest, OnLevelsOtherThanDefaultOrPvPTheBotNeverHandlesSpells) {
    spellsRemote.SetBudget(BotLogicType::Easy, 3, 4);
    for (LevelType level : {LevelType::Bonus, LevelType::Journey}) {
        SCOPED_TRACE(ToString(level));
        levels->TutorialLevels[0].LevelType = level;
        StartBattle();

        StepSeconds(1.0f);

        EXPECT_TRUE(EnemyBrain()->CurrentBotSpells().empty());
        EXPECT_EQ(Logic(FIREBALL).MaxUseCount(), 0);
        EXPECT_FLOAT_EQ(Logic(FIREBALL).InternalUseTime(), 0.0f) << "never initialised";
        Object::DestroyImmediate(sequence->gameObject());
    }
}

// The brains of a battle.

TEST_F(BotBrainTest, ABrainWithoutWavesDrawsNothing) {
    SetWaves(2.0f, 1, {});
    StartBattle();

    StepSeconds(5.0f);

    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(EnemyBrain()->HasEnergy()) << "nothing waits for energy";
}

TEST_F(BotBrainTest, TheCurrentModeIsSmartWhenTheDifficultyAsksOrAPlayerPowerupIsOn) {
    struct Case {
        bool smartBotEnabled;
        bool powerupOn;
        bool smart;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.smartBotEnabled) + " " + std::to_string(c.powerupOn));
        Managers::DifficultyManager::SetSmartBotEnabled(c.smartBotEnabled);
        IBasePowerupState* powerup = Managers::PowerupsManager::Get<DoubleEnergyPowerup>(ArmyType::Player);
        if (c.powerupOn) {
            powerup->Enable(CurrencyFlowReason::Other);
        } else {
            powerup->Disable();
        }
        Flow::BattleSequence* made = MakeSequence();

        BotBrain* brain = made->CreateCurrentModeBotBrain();

        EXPECT_EQ(dynamic_cast<SmartBotBrain*>(brain) != nullptr, c.smart);
        EXPECT_EQ(dynamic_cast<ClassicModeBotBrain*>(brain) != nullptr, !c.smart);
    }
}

// A brain of a battle that ended or was left stops.

namespace {

/// Knights that come one every half second, so a wave is still being drawn
/// when the battle ends; spells with uses to spend.
class StoppedBrainTest : public BotBrainTest {
protected:
    void SetUp() override {
        BotBrainTest::SetUp();
        _gameConfig->SpawnBotsDelayMinMax = Vector2(0.5f, 0.5f);
        spellsRemote.SetBudget(BotLogicType::Easy, 3, 4);
        SetWaves(2.0f, 1, {Wave(K::Knight, 5, 3.0f)});
    }

    /// Steps until the first knight of the battle is there.
    void StepToTheFirstWave() {
        StepUntil([this] { return !drawn.empty(); }, 600);
        ASSERT_FALSE(drawn.empty());
    }
};

}  // namespace

TEST_F(StoppedBrainTest, AfterTheBattleIsOverNoWaveOrSpellGoesOnEvenWhenRestarted) {
    StartBattle();
    StepToTheFirstWave();
    BotBrain* brain = EnemyBrain();
    const float timer = Logic(FIREBALL).InternalUseTime();
    ASSERT_LT(timer, SPELL_DELAY) << "the spell timer was running";

    ServicesEvents::BattleOver();
    const std::size_t units = drawn.size();
    StepSeconds(10.0f);

    EXPECT_TRUE(brain->BrakeBrain);
    EXPECT_FALSE(brain->DrawerInfo.Drawer().InSpawnSequence()) << "the running wave was broken";
    EXPECT_EQ(drawn.size(), units);
    EXPECT_FLOAT_EQ(Logic(FIREBALL).InternalUseTime(), timer);

    // A restart (as the tutorials do) ends at the routines' first check:
    // the spells are set up again, and nothing more.
    brain->StartSequences();
    StepSeconds(1.0f);
    const float restarted = Logic(FIREBALL).InternalUseTime();
    StepSeconds(10.0f);
    EXPECT_EQ(drawn.size(), units);
    EXPECT_FLOAT_EQ(Logic(FIREBALL).InternalUseTime(), restarted);
}

TEST_F(StoppedBrainTest, ABattleOverBeforeTheActivationTimerMakesNoNewBrains) {
    levels->TutorialLevels[0].BotSettings.ActivationTimer = 15.0f;
    StartBattle();
    StepToTheFirstWave();
    Ref<BotBrain> classic(EnemyBrain());

    ServicesEvents::BattleOver();
    const std::size_t units = drawn.size();
    StepUntilElapsed(25.0f);

    EXPECT_EQ(EnemyBrain(), classic.Get());
    EXPECT_EQ(events.botBrainChanged, 0);
    EXPECT_EQ(drawn.size(), units);
}

TEST_F(StoppedBrainTest, LeavingTheSceneLeavesNothingOfItsBrainsRunningInTheNext) {
    SceneManager::RegisterSceneBuilder("scenes/NextBattle", [](Scene) {});
    StartBattle();
    StepToTheFirstWave();
    Ref<BotBrain> old(EnemyBrain());
    ASSERT_EQ(Managers::BotsManager::GetCurrentBotBrain(), old.Get());

    SceneManager::LoadScene("scenes/NextBattle");
    World::Step();
    const std::size_t units = drawn.size();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(Managers::BotsManager::GetCurrentBotBrain(), nullptr);

    // The next battle's own bot has no waves: whatever comes is the old one's.
    SetWaves(2.0f, 1, {});
    StartBattle();
    StepSeconds(10.0f);
    EXPECT_EQ(drawn.size(), units);
    EXPECT_NE(Managers::BotsManager::GetCurrentBotBrain(), nullptr);
}
