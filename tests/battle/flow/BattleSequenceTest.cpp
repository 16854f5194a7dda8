/*
 * Builds a battle sequence from scene text in a small test world, feeds it the events of a battle
 * and reads back its answers and effects. In each test MakeSequence comes before the towers, units
 * and events, because the sequence subscribes in its first frame and would miss what is raised
 * earlier. Its replies about towers, targets, units and bots are read directly, while its effects
 * on the battle are read from the recording game, the event lists and the time scale. Level and
 * config values are set before the sequence or the start event that depends on them.
 */
#include "battle/flow/BattleSequence.h"

#include "battle/bots/BotBrain.h"
#include "battle/bots/ClassicModeBotBrain.h"
#include "battle/bots/SmartBotBrain.h"
#include "core/app/BattleSequence.h"
#include "core/app/LevelSequence.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/DrawEnergyManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/units/CastleDefence.h"

#include "tests/battle/flow/BattleFlowWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace FlowTests;

namespace {

using BattleSequenceTest = BattleFlowTest;

}  // namespace

TEST_F(BattleSequenceTest, WakingMakesItTheCurrentSequenceAndDestructionForgetsIt) {
    Flow::BattleSequence* sequence = MakeSequence();
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(LevelSequence::Instance(), static_cast<ILevelSequence*>(sequence));
    EXPECT_EQ(BattleSequence::Instance(), static_cast<IBattleSequence*>(sequence));

    // The object is destroyed first and the frame after it runs before the instances are read, so
    // neither global accessor may still point at the dead sequence.
    Object::Destroy(sequence->gameObject());
    World::Step();

    EXPECT_EQ(LevelSequence::Instance(), nullptr);
    EXPECT_EQ(BattleSequence::Instance(), nullptr);
}

TEST_F(BattleSequenceTest, TowersRegisterOnceAndAnswerBySide) {
    Flow::BattleSequence* sequence = MakeSequence();
    Tower* player = MakeTower(ArmyType::Player, Vector3(0, 0, -10));
    Tower* enemy = MakeTower(ArmyType::Enemy, Vector3(0, 0, 10));
    // The tower already listed itself in the frame MakeTower stepped, so this is a second
    // registration; the list checked next must still hold it once.
    sequence->RegisterTower(player);

    EXPECT_EQ(sequence->GetTowersByArmy(ArmyType::Player), std::vector<Tower*>{player});
    EXPECT_EQ(sequence->GetTowersByArmy(ArmyType::Enemy), std::vector<Tower*>{enemy});
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Enemy));

    // Only the hit points are written and the tower object stays in the world, so being alive is
    // decided by the hit points and not by being listed.
    enemy->EntityData.CurrentHitPoints = 0.0f;
    EXPECT_FALSE(sequence->HasTowersAliveByArmy(ArmyType::Enemy));
    EXPECT_TRUE(sequence->HasTowersAliveByArmy(ArmyType::Player));
}

TEST_F(BattleSequenceTest, AnInvasionOfAListedTowerIsPassedOnWithTheInvader) {
    Flow::BattleSequence* sequence = MakeSequence();
    Tower* enemy = MakeTower(ArmyType::Enemy, Vector3(0, 0, 10));
    std::vector<std::pair<Tower*, Entities::ArmyController*>> invasions;
    sequence->OnTowerInvaded += Handler<Tower*, Entities::ArmyController*>::Closure(
        1, [&invasions](Tower* tower, Entities::ArmyController* army) { invasions.emplace_back(tower, army); },
        "Recorder");
    Entities::ArmyController* player = Entities::ArmyExtensions::GetArmyController(ArmyType::Player);

    // The event is raised on the tower itself and carries only the army; the sequence adds which
    // tower it was when it passes the event on.
    enemy->OnInvadeByArmy.Invoke(player);

    ASSERT_EQ(invasions.size(), 1u);
    EXPECT_EQ(invasions[0].first, enemy);
    EXPECT_EQ(invasions[0].second, player);
}

TEST_F(BattleSequenceTest, AUnitHeadsForTheNearestEnemyTowerAndTheFirstListedOnATie) {
    struct Case {
        const char* name;
        Vector3 first;
        Vector3 second;
        int expected;  // index of the tower that wins
    };
    // From the origin, (-5, 0, 10) and (5, 0, 10) are both about 11.18 away, so the tower listed
    // first wins. In the second case (-6, 0, 10) is about 11.66 away, so the later tower wins
    // although it was listed second.
    for (const Case& c : {Case{"equal distance", Vector3(-5, 0, 10), Vector3(5, 0, 10), 0},
                          Case{"second nearer", Vector3(-6, 0, 10), Vector3(5, 0, 10), 1}}) {
        SCOPED_TRACE(c.name);
        Flow::BattleSequence* sequence = MakeSequence();
        Tower* towers[] = {MakeTower(ArmyType::Enemy, c.first), MakeTower(ArmyType::Enemy, c.second)};
        MakeTower(ArmyType::Player, Vector3(0, 0, 0.5f));  // its own side's tower, nearer still
        Knight* knight = Place<Knight>(ArmyType::Player, Vector3::zero());

        Tower* tower = nullptr;
        EXPECT_TRUE(sequence->TryGetNearTower(knight, tower));
        EXPECT_EQ(tower, towers[c.expected]);
        // While towers may still be targeted, the general target query gives the same tower as the
        // tower query.
        MortalEntity* target = nullptr;
        EXPECT_TRUE(sequence->TryGetNearTarget(knight, target));
        EXPECT_EQ(target, towers[c.expected]);
        // Each round needs its own sequence. The towers of the round before are not destroyed
        // here, and one of them, at (-5, 0, 10), would tie with the expected tower of the second
        // case if the new sequence listed it.
        Object::Destroy(sequence->gameObject());
        World::Step();
    }
}

TEST_F(BattleSequenceTest, TwoPlayerTowersKeepSixtyPercentAndALoneEnemyTowerKeepsAll) {
    Flow::BattleSequence* sequence = MakeSequence();
    Tower* players[] = {MakeTower(ArmyType::Player, Vector3(-5, 0, -10)), MakeTower(ArmyType::Player, Vector3(5, 0, -10))};
    Tower* enemy = MakeTower(ArmyType::Enemy, Vector3(0, 0, 10));
    // The defender is made a child of the first player tower, which ties it to a tower whose
    // strength is cut at the start.
    GameObject* seat = GameObject::Create("Defender", players[0]->transform());
    auto* defender = seat->AddComponent<Entities::CastleDefence>();
    // Both values are taken before the start, since starting the game changes the player towers'
    // maximum itself.
    const float health = players[0]->EntityData.MaxHitPoints();
    const float enemyHealth = enemy->EntityData.MaxHitPoints();
    // With zero health the 60 percent checks below would hold without proving anything.
    ASSERT_GT(health, 0.0f);
    (void)sequence;

    StartGame();

    for (Tower* player : players) {
        // Maximum and current hit points shrink together, so a tower of 1000 would start full at
        // 600 and not look damaged or overfilled.
        EXPECT_FLOAT_EQ(player->EntityData.MaxHitPoints(), 0.6f * health);
        EXPECT_FLOAT_EQ(player->EntityData.CurrentHitPoints, 0.6f * health);
    }
    EXPECT_FLOAT_EQ(enemy->EntityData.MaxHitPoints(), enemyHealth);
    const auto& modifiers = defender->EntityData.LinkedModifiers();
    ASSERT_EQ(modifiers.size(), 1u);
    EXPECT_EQ(modifiers[0]->Name, ModifierParameterType::Damage);
    EXPECT_FLOAT_EQ(modifiers[0]->Value, 0.6f);
}

TEST_F(BattleSequenceTest, AfterTheTimerEndsUnitsGoForTheOtherSidesFirstCharacter) {
    Flow::BattleSequence* sequence = MakeSequence();
    Tower* enemyTower = MakeTower(ArmyType::Enemy, Vector3(0, 0, 10));
    MakeTower(ArmyType::Player, Vector3(0, 0, -10));
    // The enemy knight is 4 away from this one and the enemy tower 12, yet the tower is the target
    // until the timer ends: nearness does not put a unit ahead of a tower.
    Knight* player = Place<Knight>(ArmyType::Player, Vector3(0, 0, -2));
    Knight* enemy = Place<Knight>(ArmyType::Enemy, Vector3(0, 0, 2));
    Knight* neutral = Place<Knight>(ArmyType::Neutral, Vector3(3, 0, 0));
    MortalEntity* target = nullptr;
    ASSERT_TRUE(sequence->TryGetNearTarget(player, target));
    EXPECT_EQ(target, enemyTower);
    EXPECT_TRUE(sequence->IsTowerTargetingAvailable());

    Raise(GameEvents::OnLevelTimerTick, 0);

    EXPECT_FALSE(sequence->IsTowerTargetingAvailable());
    struct Case {
        MortalEntity* sender;
        MortalEntity* expected;
    };
    // The same variable is reused, so the neutral case also shows that a failed query clears the
    // target: it still held the player's knight from the case before.
    for (const Case& c : {Case{player, enemy}, Case{enemy, player}, Case{neutral, nullptr}}) {
        EXPECT_EQ(sequence->TryGetNearTarget(c.sender, target), c.expected != nullptr);
        EXPECT_EQ(target, c.expected);
    }
    // A bare position has no side to pick an opponent for, so once towers are no longer targets
    // this overload throws instead of answering false.
    EXPECT_THROW(sequence->TryGetNearTarget(Vector3::zero(), target), std::logic_error);
}

TEST_F(BattleSequenceTest, TimerTicksShowTimeIsUpHideThePanelAndEndInDefeat) {
    TimerPanelsUI ui;
    Services::Provide<IUIController>(&ui);
    MakeSequence();
    Tower* players[] = {MakeTower(ArmyType::Player, Vector3(-5, 0, -10)), MakeTower(ArmyType::Player, Vector3(5, 0, -10))};
    Tower* enemy = MakeTower(ArmyType::Enemy, Vector3(0, 0, 10));
    // The scale starts away from 1 so that the return to normal speed at the end of the timer can
    // be seen.
    Time::SetTimeScale(2.0f);

    Raise(GameEvents::OnLevelTimerTick, 5);
    ASSERT_EQ(ui.shownPopups, std::vector<std::type_index>{typeid(UI::Timer321UI)});
    EXPECT_EQ(ui.popup->FirstText, "");
    EXPECT_EQ(ui.popup->LastText, "OtherUI/TimeIsUp");  // no localisation: the key itself
    EXPECT_TRUE(ui.part->IsTimerPanelShowed());

    Raise(GameEvents::OnLevelTimerTick, 3);
    EXPECT_FALSE(ui.part->IsTimerPanelShowed());
    EXPECT_TRUE(game.calls.empty());

    // The timer's end closes the battle first and then declares the defeat. The player loses here
    // even with two towers standing against one.
    Raise(GameEvents::OnLevelTimerTick, 0);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"BattleOver(true)", "Defeat"}));
    EXPECT_EQ(game.result, GameOverResult::Defeat);
    EXPECT_EQ(events.recalculateTargets, 1);
    EXPECT_EQ(events.speedChanges, std::vector<bool>{false});
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The player's towers fall about one second after the end: they stand at 0.9 seconds and are
    // gone at 1.1, while the enemy's tower stays.
    StepSeconds(0.9f);
    for (Tower* player : players) EXPECT_FALSE(player->IsDestroyed());
    StepSeconds(0.2f);
    for (Tower* player : players) EXPECT_TRUE(player->IsDestroyed());
    EXPECT_FALSE(enemy->IsDestroyed());
    // The controller is a local of this test, so it is withdrawn before it goes out of scope and
    // leaves the service pointing at nothing.
    Services::Provide<IUIController>(nullptr);
}

TEST_F(BattleSequenceTest, ATimerEndAfterAResultChangesNoResult) {
    MakeSequence();
    // The recording game keeps the first result declared, so the victory has to come before the
    // tick to stand against it.
    game.Victory();

    Raise(GameEvents::OnLevelTimerTick, 0);

    EXPECT_EQ(game.result, GameOverResult::Victory);
}

TEST_F(BattleSequenceTest, SpellsAreCountedPerSide) {
    Flow::BattleSequence* sequence = MakeSequence();
    Raise(GameEvents::OnSpellDestinated, ArmyType::Enemy, MortalEntityType::FireballSpell);
    Raise(GameEvents::OnSpellDestinated, ArmyType::Enemy, MortalEntityType::FireballSpell);
    Raise(GameEvents::OnSpellDestinated, ArmyType::Player, MortalEntityType::FireballSpell);

    EXPECT_EQ(sequence->GetUsedSpellsCount(ArmyType::Enemy), 2);
    EXPECT_EQ(sequence->GetUsedSpellsCount(ArmyType::Player), 1);
    // A side that has cast nothing answers zero.
    EXPECT_EQ(sequence->GetUsedSpellsCount(ArmyType::Neutral), 0);
}

TEST_F(BattleSequenceTest, LevelUnitsAreTheBasesFollowedByTheDrawersKindsWithRepeats) {
    Flow::BattleSequence* sequence = MakeSequence("BattleSequence", Drawers({"Data/Waves/BotWaves", "Data/Waves/ArcherWaves"}));
    // The registered kind belongs to the bases, so it leads the full list and is left out when the
    // flag is true. Archer then appears twice in the full list, as repeats are kept.
    sequence->RegisterNeutralUnityType(MortalEntityType::Archer);

    const std::vector<MortalEntityType> enemy{MortalEntityType::Knight, MortalEntityType::Archer};
    EXPECT_EQ(sequence->GetEnemyUnits(), enemy);
    EXPECT_EQ(sequence->GetLevelUnits(ArmyType::Enemy, true), enemy);
    EXPECT_EQ(sequence->GetLevelUnits(ArmyType::Enemy, false),
              (std::vector<MortalEntityType>{MortalEntityType::Archer, MortalEntityType::Knight, MortalEntityType::Archer}));
}

TEST_F(BattleSequenceTest, StartingTheGameGivesEachDrawersSideAClassicBrainUnderTheSequence) {
    Flow::BattleSequence* sequence = MakeSequence();

    StartGame();

    const auto& brains = sequence->AliveBotBrains();
    // The default fields hold a single enemy drawer, so exactly one brain is made.
    ASSERT_EQ(brains.size(), 1u);
    BotBrain* brain = brains.at(ArmyType::Enemy).Get();
    ASSERT_NE(dynamic_cast<ClassicModeBotBrain*>(brain), nullptr);
    EXPECT_EQ(brain->transform()->parent(), sequence->transform());
    EXPECT_EQ(brain->gameObject()->name(), "(Enemy)_ClassicModeBotBrain");

    ServicesEvents::BattleOver();

    // The end of the battle brakes the brain without removing it, and asks once for new targets.
    EXPECT_TRUE(brain->BrakeBrain);
    EXPECT_EQ(events.recalculateTargets, 1);
}

TEST_F(BattleSequenceTest, ASideWithNothingToDoDoublesTheSpeedUntilItDrawsAgain) {
    game.level = _gameConfig->StartTimeScaleLevel;
    Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = 10.0f;
    Managers::InventoryManager::GetPlayerHandUnits() = {MortalEntityType::Knight};
    // The only card costs 10 and the side has 5 energy with no unit on the field, so it can
    // neither draw nor fight.
    Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, 5.0f, 0.0f);
    MakeSequence();
    ServicesEvents::Init();  // the level's remaining time starts at its duration
    StartGame();

    StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(events.speedChanges, std::vector<bool>{true});
    EXPECT_EQ(events.energyOver, std::vector<ArmyType>{ArmyType::Player});

    // A unit on the field gives the side something to do again even though its energy is still
    // short, and the speed drops back.
    Place<Knight>(ArmyType::Player, Vector3::zero());
    StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(events.speedChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(events.energyOver, (std::vector<ArmyType>{ArmyType::Player, ArmyType::Player}));
}

TEST_F(BattleSequenceTest, BelowTheStartLevelTheSpeedNeverChanges) {
    // The bound is inclusive: the neighbouring tests speed up at exactly the start level, and one
    // level lower nothing changes.
    game.level = _gameConfig->StartTimeScaleLevel - 1;
    Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = 10.0f;
    Managers::InventoryManager::GetPlayerHandUnits() = {MortalEntityType::Knight};
    MakeSequence();
    StartGame();

    StepSeconds(2.0f);

    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(events.speedChanges.empty());
}

TEST_F(BattleSequenceTest, InTheLastTenSecondsTheSpeedReturnsToNormalForGood) {
    game.level = _gameConfig->StartTimeScaleLevel;
    // The duration must be set before Init, which starts the remaining time from it; 120 seconds
    // keeps the start well outside the last ten.
    levels->DefaultLevelDuration = 120;
    Managers::StatsManager::GetSettings(MortalEntityType::Knight)->Stats.EnergyCost = 10.0f;
    Managers::InventoryManager::GetPlayerHandUnits() = {MortalEntityType::Knight};
    MakeSequence();
    ServicesEvents::Init();  // the level's remaining time starts at its duration
    StartGame();
    ASSERT_EQ(Time::timeScale(), 2.0f);

    // Ten itself already counts as part of the last seconds.
    Raise(GameEvents::OnLevelTimerTick, 10);
    StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(events.speedChanges, (std::vector<bool>{true, false}));

    StepSeconds(3.0f);  // the side is still idle
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(events.speedChanges.size(), 2u);
}

TEST_F(BattleSequenceTest, WithAnActivationTimerClassicBotsPlayUntilTheCurrentBrainTakesOver) {
    // The smart brain is enabled as well, but with a timer above zero it has to wait while a
    // classic brain plays first.
    levels->TutorialLevels[0].BotSettings.ActivationTimer = 15.0f;
    Managers::DifficultyManager::SetSmartBotEnabled(true);
    Flow::BattleSequence* sequence = MakeSequence();
    StartGame();
    Ref<BotBrain> classic = sequence->AliveBotBrains().at(ArmyType::Enemy);
    ASSERT_NE(dynamic_cast<ClassicModeBotBrain*>(classic.Get()), nullptr);

    // The steps stop on either side of 15 seconds: at 14.9 the same classic brain plays, and at
    // 15.1 the smart one has replaced it, with one change event.
    StepSeconds(14.9f);
    EXPECT_EQ(sequence->AliveBotBrains().at(ArmyType::Enemy).Get(), classic.Get());
    EXPECT_EQ(events.botBrainChanged, 0);

    StepSeconds(0.2f);
    BotBrain* current = sequence->AliveBotBrains().at(ArmyType::Enemy).Get();
    EXPECT_NE(dynamic_cast<SmartBotBrain*>(current), nullptr);
    EXPECT_EQ(events.botBrainChanged, 1);
    EXPECT_EQ(classic.Get(), nullptr);  // the classic brain's object is gone
}

TEST_F(BattleSequenceTest, WithoutAnActivationTimerTheCurrentBrainPlaysFromTheStart) {
    Managers::DifficultyManager::SetSmartBotEnabled(true);
    Flow::BattleSequence* sequence = MakeSequence();
    StartGame();

    EXPECT_NE(dynamic_cast<SmartBotBrain*>(sequence->AliveBotBrains().at(ArmyType::Enemy).Get()), nullptr);
    // Twenty seconds passes the 15 used above, and no change is announced because the first brain
    // was already the final one. SetUp makes a new levels config for each test, so that timer does
    // not carry over.
    StepSeconds(20.0f);
    EXPECT_EQ(events.botBrainChanged, 0);
}
