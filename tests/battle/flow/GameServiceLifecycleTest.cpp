// The service's life across scenes: what Init resets and when, the first
// screens, the per-frame save step, the next level and the end of a battle's
// routines when its scene is left.

#include "GameServiceFixture.h"

#include "core/managers/InvasionsManager.h"
#include "core/storage/BotStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "entities/mortal/Tower.h"

#include <engine/platform/FileSystem.h>

#include <filesystem>

namespace GameServiceTests {
namespace {

/// What an OnInit subscriber sees of the last result.
struct InitProbe {
    // Static, because the handler is a static function with no object to reach it through. A test
    // sets it before the next Init, since OnInit reads the result through it.
    static GameService* service;
    static std::vector<GameOverResult> seen;
    // Stores the result as it stands while the event is being raised, so a reset made before the
    // event and one made after it leave different entries.
    static void OnInit() { seen.push_back(service->LastGameOverResult()); }
};
GameService* InitProbe::service = nullptr;
std::vector<GameOverResult> InitProbe::seen;

/// The order of the next level's events.
struct NextLevelProbe {
    // One list shared by the three handlers, so the order across different events can be compared.
    // It outlives a test, which is why the test clears it first.
    static std::vector<std::string> events;
    static void OnUnloaded() { events.push_back("unloaded"); }
    static void OnLoaded() { events.push_back("loaded"); }
    static void OnStart(bool initial) { events.push_back(initial ? "start initial" : "start again"); }
};
std::vector<std::string> NextLevelProbe::events;

using GameServiceLifecycle = GameServiceTest;

TEST_F(GameServiceLifecycle, ABattleSceneStartsOnThePreGameScreenWithTheServiceLoaded) {
    EXPECT_TRUE(service->IsGameLoaded());
    // Stops the test here if no screen was shown, since front() on an empty vector is undefined.
    ASSERT_FALSE(ui.changes.empty());
    EXPECT_EQ(ui.changes.front().screen, std::type_index(typeid(UI::PreGameUI)));
    EXPECT_TRUE(ui.changes.front().clearPrev);
}

TEST_F(GameServiceLifecycle, TheMenuShowsItsScreenAfterAShortWait) {
    scene.gameScene = false;
    service->Init();
    // Two frames pass without a screen, so showing it directly from Init would fail here. The step
    // below then waits until it appears, for a limited time.
    World::StepFrames(2);
    EXPECT_TRUE(ui.kindScreens.empty());
    StepUntil([this] { return !ui.kindScreens.empty(); }, 1.0f, 1.0f / 60.0f);
    EXPECT_EQ(ui.kindScreens, std::vector<PanelKind>{PanelKind::Menu});
}

TEST_F(GameServiceLifecycle, OnInitSubscribersReadTheLastResultWhichOnlyABattleSceneResets) {
    InitProbe::service = service;
    InitProbe::seen.clear();
    // Adding to the current value keeps the subscribers already there; assigning the handler alone
    // would drop them.
    ServicesEvents::OnInit = ServicesEvents::OnInit + STATIC_HANDLER(InitProbe::OnInit);
    service->Victory();

    scene.gameScene = false;
    service->Init();
    // The menu's Init leaves the battle's result in place, so it can still be read after the
    // battle scene is gone.
    EXPECT_EQ(service->LastGameOverResult(), GameOverResult::Victory);

    scene.gameScene = true;
    service->Init();
    EXPECT_EQ(service->LastGameOverResult(), GameOverResult::None);
    // The second entry is still Victory although the result is None once that Init returns, so the
    // reset comes after OnInit is raised. Resetting earlier would hide the result from
    // subscribers.
    EXPECT_EQ(InitProbe::seen, (std::vector<GameOverResult>{GameOverResult::Victory, GameOverResult::Victory}));
}

TEST_F(GameServiceLifecycle, InitClearsTheBattleFlagsButNotTheLevelsStart) {
    // Every flag is set first, so the false values below can only come from Init.
    service->StartGame();
    service->BattleOver(false);
    service->Victory();
    service->Init();
    EXPECT_FALSE(service->IsBattleOver());
    EXPECT_FALSE(service->IsGameOver());
    EXPECT_FALSE(service->IsVictory());
    // The start belongs to the level, not to the scene's run, so Init must not clear it. Otherwise
    // a restarted level would count as started for the first time.
    EXPECT_TRUE(service->IsLevelStarted());
}

TEST_F(GameServiceLifecycle, OnlyTheFirstStartAfterTheNextLevelIsInitial) {
    NextLevelProbe::events.clear();
    ServicesEvents::OnStartGame = ServicesEvents::OnStartGame + STATIC_HANDLER(NextLevelProbe::OnStart);
    ServicesEvents::OnCurrentLevelUnloaded =
        ServicesEvents::OnCurrentLevelUnloaded + STATIC_HANDLER(NextLevelProbe::OnUnloaded);
    ServicesEvents::OnNextLevelLoaded = ServicesEvents::OnNextLevelLoaded + STATIC_HANDLER(NextLevelProbe::OnLoaded);
    service->StartGame();
    service->Restart();
    service->StartGame();
    // Restart leaves the level started, so the start before this line is "start again".
    // LoadNextLevel clears that, raises unloaded before loaded, and makes the following start
    // initial once more.
    service->LoadNextLevel();
    service->StartGame();
    EXPECT_EQ(NextLevelProbe::events, (std::vector<std::string>{"start initial", "start again", "unloaded", "loaded",
                                                                "start initial"}));
    EXPECT_EQ(scene.reloads, 1);
    EXPECT_EQ(scene.menuLoads, 1);
    EXPECT_EQ(ui.Last(), std::type_index(typeid(UI::GameUI)));
    // The game screen is the latest change and is shown without clearing the previous one, unlike
    // the pre-game screen after Init.
    EXPECT_FALSE(ui.changes.back().clearPrev);
}

TEST_F(GameServiceLifecycle, EachFrameWritesOneQueuedSaveRecord) {
    GameStorage::Data().Coins = 5;
    BotStorage::Data().LastPredictedLevel = 3;
    ShopStorage::Data().NoAdsOfferShown = true;
    Storages::Save<GameStorage>();
    Storages::Save<BotStorage>();
    Storages::Save<ShopStorage>();
    // Other records may be queued already, so the loop counts down from the real number instead of
    // assuming three. With three queued, the frames leave 2, 1 and 0.
    const int queued = Storages::queuedCount();
    ASSERT_GE(queued, 3);
    for (int written = 1; written <= queued; ++written) {
        World::Step();
        EXPECT_EQ(Storages::queuedCount(), queued - written);
    }
    EXPECT_TRUE(std::filesystem::exists(Storages::PathOf("GameStorage")));
    EXPECT_TRUE(std::filesystem::exists(Storages::PathOf("ShopStorage")));
}

TEST_F(GameServiceLifecycle, LeavingTheSceneEndsTheBattlesRoutines) {
    // Three ways to leave something pending: the looting countdown, the delayed finish screen and
    // the delayed shield particles.
    enum class Ending { Looting, DelayedFinish, ShieldBroken };
    for (Ending ending : {Ending::Looting, Ending::DelayedFinish, Ending::ShieldBroken}) {
        SCOPED_TRACE(static_cast<int>(ending));
        // DeInit keeps the victory flag, as the last check of the loop shows, so each round needs
        // an Init to start without a result.
        service->Init();
        sequence.towersAlive[ArmyType::Enemy] = true;
        World::Step();
        // Init shows a screen itself. Clearing after it and after one frame leaves only what the
        // ending causes.
        ui.changes.clear();
        pools.taken.clear();
        // Set in every round, because a shielded opponent loses at once and would skip the
        // countdown that the looting round is about.
        Managers::InvasionsManager::SetBotHasShield(ending == Ending::ShieldBroken);
        if (ending == Ending::DelayedFinish) {
            service->Victory();
        } else {
            PlayerTakesLastTower(GameObject::Create("Tower")->AddComponent<Entities::Tower>());
        }
        service->DeInit();
        // The condition never holds, so the full six seconds pass and a routine that survived
        // DeInit has time to show its effect.
        StepUntil([] { return false; }, 6.0f);
        EXPECT_FALSE(ui.Changed<UI::VictoryUI>());
        EXPECT_TRUE(pools.taken.empty());
        // Only the looting delays the victory itself, so leaving during the countdown means no
        // victory. The other two endings set it at once and delay just what follows.
        EXPECT_EQ(service->IsVictory(), ending != Ending::Looting);
    }
}

TEST_F(GameServiceLifecycle, DisableObjectsInLevelKeepsTheConstantObjects) {
    class RootsScene : public CountingScene {
    public:
        std::vector<GameObject*> roots;
        std::vector<GameObject*> GetRootGameObjects() const override { return roots; }
    } rootsScene;
    GameObject* constant = GameObject::Create("ConstantSceneObjects");
    GameObject* field = GameObject::Create("Field");
    // The two roots differ only in their names, so the name is what keeps the first one active.
    rootsScene.roots = {constant, field};
    Services::Provide<ISceneService>(&rootsScene);
    service->DisableObjectsInLevel();
    EXPECT_TRUE(constant->activeSelf());
    EXPECT_FALSE(field->activeSelf());
    // Puts the fixture's scene back before rootsScene goes out of scope, or the service registry
    // would keep a pointer to a destroyed local.
    Services::Provide<ISceneService>(&scene);
}

}  // namespace
}  // namespace GameServiceTests
