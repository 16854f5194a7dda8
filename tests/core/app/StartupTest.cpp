/*
 * Boots the whole game through Startup::Run, steps the world frame by frame, and compares the
 * loaded scenes, the service events, the splash bar and the SDK calls with fixed expectations.
 * Whatever start-up has to find (the save, the data root, a replaced RemoteVariables, debug mode)
 * is put in place before Run. Event recorders are attached after Run and before the first stepped
 * frame, so they see the splash and menu loads from the beginning. Most tests then step until the
 * scene service reports the menu, with a limit of 300 frames so that a stalled start-up fails
 * instead of hanging.
 */
#include "app/EntryPoints.h"
#include "core/app/EngineConstants.h"
#include "core/app/ISceneService.h"
#include "app/ManagersController.h"
#include "core/app/SceneService.h"
#include "core/app/Services.h"
#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/events/ServicesEvents.h"
#include "core/services/pools/PoolService.h"
#include "core/util/Debug.h"
#include "core/managers/PurchasesManager.h"
#include "core/services/ui/IUIController.h"
#include "ui/popups/SplashUI.h"
#include "ui/popups/UpdateUI.h"

#include "tests/support/ReturningPlayerSave.h"
#include "tests/core/app/SceneFakes.h"
#include "tests/core/services/pools/PoolTestTypes.h"
#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/Delegate.h>
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Vantu;

namespace {

// Forces the update path: UpdateNeeded reads 1, and other look-ups hand back the caller's own
// default, so the rest of start-up behaves as if no remote value were set.
class UpdateNeededVariables : public Remote::RemoteVariables {
public:
    int GetIntValue(RemoteIntValue type, int defaultValue) override {
        return type == RemoteIntValue::UpdateNeeded ? 1 : defaultValue;
    }
    float GetFloatValue(RemoteFloatValue, float defaultValue) override { return defaultValue; }
};

// Boots the shipped scenes (not tuning: the start-up's own scene files).
class StartupTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        TestSupport::UseReturningPlayerSave();
    }
    // Records the services hub's scene events in order, by name.
    void RecordSceneEvents() {
        // Adds to the existing delegate instead of assigning over it, so handlers registered
        // during Run still fire. The active scene's name is read when the event fires, not when
        // the handler is attached, so an entry such as "OnSceneLoaded:Splash" also proves which
        // scene was active at that moment.
        ServicesEvents::OnSceneLoaded = ServicesEvents::OnSceneLoaded +
            Handler<>::Closure(1, [this] { events.push_back("OnSceneLoaded:" + ActiveName()); }, "test");
        ServicesEvents::OnMainMenuLoaded = ServicesEvents::OnMainMenuLoaded +
            Handler<>::Closure(2, [this] { events.push_back("OnMainMenuLoaded"); }, "test");
    }

    static std::string ActiveName() { return SceneManager::GetActiveScene().name(); }

    // A data root whose resources are the shipped ones (linked) beside the
    // pool templates of the named pool fixture.
    static std::filesystem::path SharedResourcesWithPoolTemplates(const std::string& fixture) {
        namespace fs = std::filesystem;
        // The process id keeps test processes running side by side out of each other's folders.
        // The folder is cleared first because creating a link throws when its name is already
        // taken.
        const fs::path root = fs::temp_directory_path() / ("vantu-startup-" + fixture + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "resources");
        // Links the entries one by one rather than the resources folder as a whole, because a
        // single link to the folder would leave no way to swap Poolable alone.
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(VANTU_SOURCE_DIR) / "data" / "resources")) {
            // The fixture's pool templates stand in for the shipped ones.
            if (entry.path().filename() == "Poolable") continue;
            fs::create_symlink(entry.path(), root / "resources" / entry.path().filename());
        }
        fs::create_directory_symlink(fs::path(PoolTests::PoolFixtureRoot(fixture)) / "resources" / "Poolable",
                                     root / "resources" / "Poolable");
        // Clips and text tables, which the shipped configs name, live beside the resources.
        for (const char* folder : {"assets", "localisation"}) {
            // A folder that is absent from the source tree is skipped, so no dangling link is
            // made.
            const fs::path shipped = fs::path(VANTU_SOURCE_DIR) / "data" / folder;
            if (fs::exists(shipped)) fs::create_directory_symlink(shipped, root / folder);
        }
        return root;
    }

    // Kept in firing order; tests compare the whole list, so a repeated, extra or misplaced event
    // fails as surely as a lost one.
    std::vector<std::string> events;
};

TEST_F(StartupTest, BootsFromTheBootstrapSceneToTheMainMenu) {
    // The checks up to the first StepUntil run before any frame is stepped, so they hold Run
    // itself to loading the services and UI scenes and filling the service slots.
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    RecordSceneEvents();

    // The fixed scenes sit beside the bootstrap scene, which stays active.
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(EngineConstants::SERVICES_LEVEL_INDEX).isLoaded());
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(EngineConstants::UI_LEVEL_INDEX).isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), EngineConstants::BOOTSTRAP_LEVEL_INDEX);
    EXPECT_NE(Services::Boot(), nullptr);
    EXPECT_NE(Services::Scene(), nullptr);
    EXPECT_NE(Services::UI(), nullptr);
    EXPECT_NE(Services::Events(), nullptr);
    EXPECT_EQ(Services::Version(), nullptr);

    ASSERT_TRUE(StepUntil([] { return Services::Scene()->IsMenuScene(); }, 300));
    // Two further frames leave room for the work around the scene change, such as unloading the
    // splash scene, to finish before the checks.
    World::StepFrames(2);

    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(EngineConstants::BOOTSTRAP_LEVEL_INDEX).isLoaded());
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(EngineConstants::SPLASH_LEVEL_INDEX).isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), EngineConstants::MAIN_MENU_LEVEL_INDEX);
    EXPECT_EQ(events, (std::vector<std::string>{"OnSceneLoaded:Splash", "OnMainMenuLoaded", "OnSceneLoaded:MainMenu"}));

    auto* splash = Services::UI()->GetScreen<UI::SplashUI>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_TRUE(Managers::PurchasesManager::InitializeRequested());
    // An exact list: each SDK call is made once and in this order, with the app reported as loaded
    // last.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Initialize", "AfterFirstSceneLoaded", "ReportAppLoaded"}));
    // Debug mode is not switched on here, so the timing lines that
    // TimingLinesAppearInDebugModeOnly looks for must be absent.
    EXPECT_FALSE(log().Contains("load time"));
}

TEST_F(StartupTest, TheLoadingBarShowsThePoolPreloadBeforeTheMenuLoadStarts) {
    // The pool classes and the data root both have to be set before Run, since start-up makes its
    // pools from the templates found there.
    PoolTests::RegisterPoolTestTypes();
    // The shipped resources plus three pool templates (start counts 1, 30, 1):
    // the large one gets a preload frame of its own.
    const std::filesystem::path root = SharedResourcesWithPoolTemplates("preload");
    Resources::SetDataRoot(root.string());
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    auto* splash = Services::UI()->GetScreen<UI::SplashUI>();
    ASSERT_NE(splash, nullptr);

    // Each new bar value, with the content scene current when it showed.
    struct Reading {
        float bar;
        int scene;
    };
    // Seeded with the value before any frame, which gives readings[0] its expected 0 and keeps
    // readings.back() valid inside the loop.
    std::vector<Reading> readings{{splash->barValue(), Services::Scene()->CurrentBuildIndex()}};
    for (int frame = 0; frame < 300 && !Services::Scene()->IsMenuScene(); ++frame) {
        World::Step();
        // The exact float comparison is deliberate: any movement counts as a new reading, while
        // frames on which the bar stands still add nothing.
        if (splash->barValue() != readings.back().bar) {
            readings.push_back({splash->barValue(), Services::Scene()->CurrentBuildIndex()});
        }
    }
    ASSERT_TRUE(Services::Scene()->IsMenuScene());
    // Remote ready and two pools of three made, on the splash scene; from
    // then on remote and pools fill two thirds of the bar and the scene load
    // moves the rest, which stops short of full (the load's progress never
    // reads 1).
    ASSERT_GE(readings.size(), 3u);
    EXPECT_EQ(readings[0].bar, 0.0f);
    // The bar is the mean of three shares: remote, pools and scene load. Here remote is 1, pools
    // are 2/3 and the scene is 0, so (1 + 0.667 + 0) / 3 = 0.556.
    EXPECT_NEAR(readings[1].bar, (1.0f + 2.0f / 3.0f) / 3.0f, 1e-5f);
    EXPECT_EQ(readings[1].scene, EngineConstants::SPLASH_LEVEL_INDEX);
    // With remote and pools both at 1 the bar is (2 + progress) / 3, never under 0.667; the small
    // tolerance absorbs float rounding.
    for (std::size_t i = 2; i < readings.size(); ++i) EXPECT_GE(readings[i].bar, 2.0f / 3.0f - 1e-5f) << i;
    // A load progress of 0.9, for example, would put the bar at 2.9 / 3 = 0.967.
    EXPECT_NEAR(readings.back().bar, (2.0f + Services::Scene()->CurrentSceneLoadProgress()) / 3.0f, 1e-5f);
    EXPECT_LT(readings.back().bar, 1.0f);
    EXPECT_EQ(readings.back().scene, EngineConstants::MAIN_MENU_LEVEL_INDEX);

    auto* pools = static_cast<PoolService*>(Services::Pools());
    // The counts equal the templates' start counts, so the preload made every element and reaching
    // the menu added none.
    EXPECT_EQ(pools->FindPool(typeid(PoolTests::Dart))->ElementsCount(), 1);
    EXPECT_EQ(pools->FindPool(typeid(PoolTests::Smoke))->ElementsCount(), 30);
    EXPECT_EQ(pools->FindPool(typeid(PoolTests::Spark))->ElementsCount(), 1);
    // The error_code overload keeps a failed clean-up from throwing and failing the test.
    // remove_all deletes the links themselves and does not follow them into the shipped data.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

TEST_F(StartupTest, TimingLinesAppearInDebugModeOnly) {
    Debug::SetDebugMode(true);
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_TRUE(StepUntil([] { return Services::Scene()->IsMenuScene(); }, 300));

    // The match stops before the measured time, which differs from run to run.
    EXPECT_TRUE(log().Contains("Log: <b><color=#FF0000>Remote:</color></b> load time: "));
    EXPECT_TRUE(log().Contains("Log: <b><color=#FF0000>Pool:</color></b> load time: "));
}

TEST_F(StartupTest, WaitsOnTheSplashWhileRemoteConfigurationIsNotReady) {
    // Initialize alone no longer makes the SDK ready, which holds start-up at its remote step.
    sdk.readyOnInitialize = false;
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    World::StepFrames(120);

    EXPECT_FALSE(Services::Scene()->IsMenuScene());
    auto* splash = Services::UI()->GetScreen<UI::SplashUI>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    // Only the scene's share of the bar can have moved: remote and pools are still at 0.
    EXPECT_LT(splash->barValue(), 0.34f);

    // Only the flag changes and no callback is raised, so start-up has to notice readiness by
    // itself in the frames that follow.
    sdk.initialized = true;
    EXPECT_TRUE(StepUntil([] { return Services::Scene()->IsMenuScene(); }, 300));
}

TEST_F(StartupTest, UpdateNeededShowsTheUpdatePopupAndLoadsNoContentScene) {
    // Services receives a pointer to this local object, so it is declared at the top of the test
    // to stay alive for every frame stepped here.
    UpdateNeededVariables updateNeeded;
    Services::Provide<Remote::RemoteVariables>(&updateNeeded);
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    auto* popup = Services::UI()->GetPopup<UI::UpdateUI>();
    ASSERT_NE(popup, nullptr);

    // The menu never loads on this path, so the last SDK call marks the end of start-up instead.
    // The empty check guards back() on frames before any call.
    ASSERT_TRUE(StepUntil([this] { return !sdk.calls.empty() && sdk.calls.back() == "ReportAppLoaded"; }, 300));

    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(Services::UI()->GetScreen<UI::SplashUI>()->gameObject()->activeSelf());
    // The splash scene stays the content scene.
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(EngineConstants::SPLASH_LEVEL_INDEX).isLoaded());
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(EngineConstants::MAIN_MENU_LEVEL_INDEX).isLoaded());
    EXPECT_TRUE(Managers::PurchasesManager::InitializeRequested());
}

TEST_F(StartupTest, LaunchedInAContentSceneReopensItWithoutTheBootstrap) {
    // The second argument names the scene to launch in. The services and UI scenes are still
    // loaded around it, but the boot service stays null because the bootstrap scene is not part of
    // this path.
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints(), EngineConstants::MAIN_MENU_LEVEL_INDEX));
    World::StepFrames(2);

    EXPECT_EQ(Services::Boot(), nullptr);
    EXPECT_NE(Services::Scene(), nullptr);
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(EngineConstants::SERVICES_LEVEL_INDEX).isLoaded());
    EXPECT_TRUE(SceneManager::GetSceneByBuildIndex(EngineConstants::UI_LEVEL_INDEX).isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), EngineConstants::MAIN_MENU_LEVEL_INDEX);
    EXPECT_EQ(Services::Scene()->CurrentBuildIndex(), EngineConstants::MAIN_MENU_LEVEL_INDEX);
}

}  // namespace

namespace {

TEST_F(StartupTest, TheManagersAreReadyBeforeTheFirstFrameAndTheScenesLoadInTheLifecycleOrder) {
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    // Checked before any frame is stepped, so the managers must finish within Run.
    EXPECT_TRUE(Managers::ManagersController::ManagersInitComplited());
    for (const std::string& name : Managers::ManagersController::GetInitializationTypes()) {
        EXPECT_TRUE(Managers::ManagersController::HasRun(name)) << name;
    }

    // The call log is declared before the service that is built on it, so it is destroyed after
    // it.
    Testing::CallLog calls;
    Testing::RecordingGameService game(calls, 3);
    Services::Provide<IGameService>(&game);
    RecordSceneEvents();
    ServicesEvents::OnInit =
        ServicesEvents::OnInit + Handler<>::Closure(3, [this] { events.push_back("OnInit"); }, "test");
    ServicesEvents::OnDeInit =
        ServicesEvents::OnDeInit + Handler<>::Closure(4, [this] { events.push_back("OnDeInit"); }, "test");
    SceneManager::sceneUnloaded +=
        Handler<Scene>::Closure(5, [this](Scene scene) { events.push_back("Unloaded:" + scene.name()); }, "test");

    ASSERT_TRUE(StepUntil([] { return Services::Scene()->IsMenuScene(); }, 300));
    World::StepFrames(2);

    // OnDeInit comes ahead of both content loads, splash and menu. The splash scene is unloaded
    // between OnMainMenuLoaded and the menu's OnSceneLoaded, and OnInit fires once, for the menu
    // only.
    EXPECT_EQ(events, (std::vector<std::string>{"OnDeInit", "OnSceneLoaded:Splash", "OnDeInit", "OnMainMenuLoaded",
                                                "Unloaded:Splash", "OnSceneLoaded:MainMenu", "OnInit"}));
    EXPECT_EQ(sdk.calls.back(), "ReportAppLoaded");
}

}  // namespace

TEST_F(StartupTest, ABootstrapSceneLoadedWithoutTheServicesStopsWithAnError) {
    ExpectErrorContaining("Bootstrap: the services scene is not loaded");
    // Loads the scene directly instead of through Startup::Run, so nothing has loaded the services
    // scene beforehand.
    SceneManager::LoadScene(EngineConstants::BOOTSTRAP_LEVEL_INDEX);
    World::StepFrames(3);
    EXPECT_TRUE(log().Contains("Bootstrap: the services scene is not loaded, so start-up cannot go on"));
}
