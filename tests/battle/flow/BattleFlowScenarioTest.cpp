// The road of whole battles through the shipped game: boot, the menu, match
// making, the pre-game, the battle scene of the level, a capture of the
// enemy's last tower by scripted units, the looting countdown, the result, the
// finish delay, the level's advance and the next battle scene; then a lost
// battle, which moves the player on in the location only.

#include "app/EntryPoints.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/mortal/Tower.h"
#include "entities/units/Character.h"

#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/Delegate.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

class BattleFlowScenarioTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
        // A new player's start-up goes straight into the first battle.
        ASSERT_TRUE(StepUntil([] { return Game() != nullptr && Game()->IsGameLoaded() && Scenes()->IsGameScene(); },
                              600));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest_01");
    }

    static IGameService* Game() { return Services::Game(); }
    static ISceneService* Scenes() { return Services::Scene(); }

    /// The player moved on to `level` of the first castle, in the menu.
    void ToTheMenuAt(int level) {
        GameStorage::Data().Level = level;
        GameStorage::Data().LevelIndexInLocation = level - 1;
        Scenes()->LoadMainMenuScene(true);
        ASSERT_TRUE(StepUntil([] { return Scenes()->IsMenuScene() && Game()->IsGameLoaded(); }, 600));
    }

    void Record(const char* name) { events.push_back(name); }
    void RecordBattleEvents() {
        auto add = [this](auto*& field, int token, const char* name) {
            field = field + Handler<>::Closure(token, [this, name] { Record(name); }, "test");
        };
        add(ServicesEvents::OnDeInit, 1, "OnDeInit");
        add(ServicesEvents::OnInit, 2, "OnInit");
        add(ServicesEvents::OnPreGame, 3, "OnPreGame");
        add(ServicesEvents::OnStartGame, 4, "OnStartGame");
        add(ServicesEvents::OnBattleOver, 5, "OnBattleOver");
        add(ServicesEvents::OnGameOver, 6, "OnGameOver");
        add(ServicesEvents::OnVictory, 7, "OnVictory");
        add(ServicesEvents::OnDefeat, 8, "OnDefeat");
        add(ServicesEvents::OnClearScene, 9, "OnClearScene");
        add(ServicesEvents::OnCurrentLevelUnloaded, 10, "OnCurrentLevelUnloaded");
        add(ServicesEvents::OnNextLevelLoaded, 11, "OnNextLevelLoaded");
        add(ServicesEvents::OnSurrender, 12, "OnSurrender");
        add(GameEvents::OnPreVictory, 13, "OnPreVictory");
        add(GameEvents::OnCastleLootingStarted, 14, "OnCastleLootingStarted");
        add(GameEvents::OnCastleLootingFinished, 15, "OnCastleLootingFinished");
        ServicesEvents::OnClearScene = ServicesEvents::OnClearScene +
            Handler<>::Closure(16, [this] { clearedAt = Time::time(); }, "test");
        ServicesEvents::OnVictory = ServicesEvents::OnVictory +
            Handler<>::Closure(17, [this] { wonAt = Time::time(); }, "test");
    }

    /// Match making, the pre-game with the level's scene, and the start.
    void PlayFromTheMenu(const std::string& scene) {
        // The match-making popup asks for the pre-game once its presentation ends.
        Game()->StartMatchMaking();
        ASSERT_TRUE(StepUntil([&] { return Scenes()->IsGameScene() && SceneManager::GetActiveScene().name() == scene; },
                              600))
            << "active: " << SceneManager::GetActiveScene().name();
        World::StepFrames(3);
        // The card selection starts the game itself when the ready units fit the hand.
        if (Services::UI() == nullptr || !Services::UI()->IsScreen(PanelKind::Game)) Game()->StartGame();
        World::StepFrames(2);
    }

    /// Player knights around each of the enemy's towers, which they take.
    static void SendKnightsAtEnemyTowers() {
        for (Entities::Tower* tower : BattleSequence::Instance()->GetTowersByArmy(ArmyType::Enemy)) {
            for (int i = 0; i < 12; ++i) {
                const Vector3 at = tower->Position() + Vector3(static_cast<float>(i % 4) - 1.5f, 0.0f,
                                                               -3.0f - static_cast<float>(i / 4));
                Managers::CharacterManager::CreateMortalEntity(
                    ArmyType::Player, MortalEntityType::Knight,
                    [at](Entities::MortalEntity* unit) { unit->transform()->SetPosition(at); });
            }
        }
    }

    std::vector<std::string> events;
    int announced = 0;
    float wonAt = -1.0f;
    float clearedAt = -1.0f;
};

TEST_F(BattleFlowScenarioTest, AWonBattleRaisesTheLevelAndTheNextLevelLoadsItsBattleScene) {
    ToTheMenuAt(3);
    RecordBattleEvents();
    PlayFromTheMenu(Services::Locations()->GetCurrentLocationSceneName());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Forest_03");

    // The level's battle stands: towers of both sides, the bot, the navigation.
    IBattleSequence* battle = BattleSequence::Instance();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->GetTowersByArmy(ArmyType::Player).empty());
    EXPECT_FALSE(battle->GetTowersByArmy(ArmyType::Enemy).empty());
    EXPECT_EQ(battle->AliveBotBrains().count(ArmyType::Enemy), 1u);
    EXPECT_TRUE(Game()->IsLevelStarted());

    // Characters are announced once the level has started.
    GameEvents::OnCharacterCreated = GameEvents::OnCharacterCreated +
        Handler<Entities::Character*>::Closure(18, [this](Entities::Character*) { ++announced; }, "test");
    SendKnightsAtEnemyTowers();
    EXPECT_GE(announced, 12);
    ASSERT_TRUE(StepUntil([] { return Game()->IsGameOver(); }, 60 * 90));
    EXPECT_TRUE(Game()->IsVictory());
    EXPECT_EQ(Game()->LastGameOverResult(), GameOverResult::Victory);
    ASSERT_TRUE(StepUntil([this] { return clearedAt >= 0.0f; }, 60 * 10));
    EXPECT_NEAR(clearedAt - wonAt, 2.0f, 0.05f);  // the shipped finish delay

    const std::vector<std::string> oneBattle{
        "OnDeInit",       "OnInit",       "OnPreGame",
        "OnStartGame",    "OnBattleOver", "OnPreVictory",
        "OnCastleLootingStarted", "OnCastleLootingFinished", "OnGameOver",
        "OnVictory",      "OnClearScene"};
    EXPECT_EQ(events, oneBattle);

    // The finish screen raised the level as it showed, then the next level
    // loads: the menu, from which the next battle's scene is reached.
    EXPECT_EQ(GameStorage::Data().Level, 4);
    events.clear();
    Game()->LoadNextLevel();
    ASSERT_TRUE(StepUntil([] { return Scenes()->IsMenuScene() && Game()->IsGameLoaded(); }, 600));
    EXPECT_EQ(events, (std::vector<std::string>{"OnCurrentLevelUnloaded", "OnNextLevelLoaded", "OnDeInit", "OnInit"}));
    EXPECT_FALSE(Game()->IsLevelStarted());
    PlayFromTheMenu("Forest_04");
}

TEST_F(BattleFlowScenarioTest, ALostBattleMovesThePlayerOnInTheLocationOnly) {
    ToTheMenuAt(4);
    PlayFromTheMenu("Forest_04");
    const int indexInLocation = GameStorage::Data().LevelIndexInLocation;
    Game()->Surrender();
    EXPECT_TRUE(Game()->IsGameOver());
    EXPECT_FALSE(Game()->IsVictory());
    EXPECT_EQ(Game()->LastGameOverResult(), GameOverResult::Defeat);
    Managers::LevelsManager::IncreaseLevel();
    EXPECT_EQ(GameStorage::Data().Level, 4);
    EXPECT_EQ(GameStorage::Data().LevelIndexInLocation, indexInLocation + 1);
}

}  // namespace
