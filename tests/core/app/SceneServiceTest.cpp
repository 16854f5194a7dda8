/*
 * Runs the scene service over small scenes built in code and compares one ordered log with the
 * expected sequence. The recording game service, the overlay's transition and the handlers
 * subscribed in SetUp write to the same log, so the place of an entry proves the order of the
 * steps. A test boots the fixed scenes, starts a load, steps enough frames for it to finish and
 * then reads the log. Loads are routines that need stepped frames, so reading the log straight
 * after the call would be too early.
 */
#include "app/Bootstrap.h"
#include "core/app/EngineConstants.h"
#include "core/app/SceneService.h"
#include "core/app/Services.h"
#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"

#include "tests/core/app/SceneFakes.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

// Gives a test an object of its own to run a routine on, which it can destroy without touching the
// scene service.
class RoutineHost : public Behaviour {};

// The fixed scenes and two content scenes, built in code: the bootstrap
// (its start-up switched off), the services scene with the scene service,
// the UI scene with an overlay, the menu and one battle location.
class SceneServiceTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        // The position in this list is the build index: Splash is 1, MainMenu 4 and Forest 5.
        // Expected log entries and some targets repeat these numbers, so reordering the list
        // breaks them.
        SceneManager::SetBuildList(
            {"scenes/Bootstrap", "scenes/Splash", "scenes/Services", "scenes/UI", "scenes/MainMenu", "scenes/Forest"});
        SceneManager::RegisterSceneBuilder("scenes/Bootstrap", [](Scene) {
            // Awake stores the bootstrap; disabled, it never starts its own loads.
            GameObject::Create("Bootstrap")->AddComponent<Bootstrap>()->SetEnabled(false);
        });
        for (const char* path : {"scenes/Splash", "scenes/MainMenu", "scenes/Forest"}) {
            // The root is named after its scene, for example "MainMenuRoot", so a test can tell
            // whose root objects it was given.
            SceneManager::RegisterSceneBuilder(path, [](Scene scene) { GameObject::Create(scene.name() + "Root"); });
        }
        SceneManager::RegisterSceneBuilder("scenes/Services", [](Scene) {
            GameObject::Create("SceneService")->AddComponent<SceneService>();
        });
        SceneManager::RegisterSceneBuilder("scenes/UI", [this](Scene) {
            // This runs when the UI scene loads, so ui is null until Boot. withOverlay is read
            // only here; after the boot a test has to change ui->hasOverlay instead.
            ui = GameObject::Create("UIController")->AddComponent<OverlayUIController>();
            ui->transition.log = &calls;
            ui->hasOverlay = withOverlay;
        });
        SceneManager::sceneUnloaded +=
            Handler<Scene>::Closure(10, [this](Scene scene) { calls.push_back("Unloaded " + scene.name()); }, "test");
        ServicesEvents::OnSceneLoaded = ServicesEvents::OnSceneLoaded +
            Handler<>::Closure(11, [this] { calls.push_back("OnSceneLoaded " + Current()); }, "test");
        ServicesEvents::OnMainMenuLoaded = ServicesEvents::OnMainMenuLoaded +
            Handler<>::Closure(12, [this] { calls.push_back("OnMainMenuLoaded"); }, "test");
        // The fake service logs "Init" before it raises the event, so a normal initialisation
        // leaves the pair "Init", "OnInit". DeInit works the same way.
        ServicesEvents::OnInit =
            ServicesEvents::OnInit + Handler<>::Closure(13, [this] { calls.push_back("OnInit"); }, "test");
        ServicesEvents::OnDeInit =
            ServicesEvents::OnDeInit + Handler<>::Closure(14, [this] { calls.push_back("OnDeInit"); }, "test");
    }

    // Boots the fixed scenes beside the first one, then the splash as the
    // first content scene, and forgets what that noted.
    void Boot(int firstScene = EngineConstants::BOOTSTRAP_LEVEL_INDEX) {
        // The first scene is loaded alone and replaces what was open; the next two are additive
        // and stay beside it.
        SceneManager::LoadScene(firstScene);
        SceneManager::LoadScene(EngineConstants::SERVICES_LEVEL_INDEX, LoadSceneMode::Additive);
        SceneManager::LoadScene(EngineConstants::UI_LEVEL_INDEX, LoadSceneMode::Additive);
        Services::Provide<IGameService>(&game);
        Services::Provide<ILocationsService>(&locations);
        // Cleared before the step and not after it, so whatever the service announces from its
        // first frame on stays in the log.
        calls.clear();
        World::Step();
    }
    void BootToSplash() {
        Boot();
        // The second argument asks for the game to be initialised after the load, the third for a
        // load without the overlay. Here neither Init nor a fade is wanted.
        service()->StartRoutine(service()->LoadScene(EngineConstants::SPLASH_LEVEL_INDEX, false, true));
        // A failed ASSERT leaves only this helper; the calling test would still run on.
        ASSERT_TRUE(StepUntil([] { return service()->CurrentBuildIndex() == EngineConstants::SPLASH_LEVEL_INDEX; }));
        World::Step();
        calls.clear();
    }

    // Static, so that lambdas without a capture can call it. It gives null once the service has
    // been destroyed.
    static SceneService* service() { return static_cast<SceneService*>(SceneService::Instance()); }

    // "MainMenu (4, menu)": the scene service's own view when the event is heard.
    std::string Current() const {
        const ISceneService* scenes = SceneService::Instance();
        return SceneManager::GetActiveScene().name() + " (" + std::to_string(scenes->CurrentBuildIndex()) +
               (scenes->IsMenuScene() ? ", menu)" : ")");
    }

    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 200) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // The final call decides for a condition met in the very last step.
        for (int i = 0; i < maxFrames && !done(); ++i) World::Step();
        return done();
    }
    // Steps until no load is under way (the overlay is uncovered and a scene is current, or a load gave up).
    void Settle(int frames = 120) { World::StepFrames(frames); }

    static std::vector<std::string> ContentScenesLoaded() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            Scene scene = SceneManager::GetSceneAt(i);
            // Counts index 1 and indices from 4 up, which leaves out the bootstrap, services and
            // UI scenes at 0, 2 and 3.
            if (scene.buildIndex() == EngineConstants::SPLASH_LEVEL_INDEX ||
                scene.buildIndex() >= EngineConstants::MAIN_MENU_LEVEL_INDEX) {
                names.push_back(scene.name());
            }
        }
        return names;
    }

    // Declared before game, which keeps a reference to it: the log is built first and destroyed
    // last.
    CallLog calls;
    RecordingGameService game{calls};
    FixedLocations locations{"Forest"};
    OverlayUIController* ui = nullptr;
    bool withOverlay = true;
};

TEST_F(SceneServiceTest, ALoadCoversDeInitialisesSwapsAnnouncesInitialisesAndUncovers) {
    BootToSplash();

    service()->LoadSceneCoroutine(EngineConstants::MAIN_MENU_LEVEL_INDEX, true);
    Settle();

    // The old scene goes away only once the screen is covered and the game is de-initialised. The
    // new one is current before Init, and the overlay lifts after that.
    EXPECT_EQ(calls, (CallLog{"FadeIn", "Covered", "DeInit", "OnDeInit", "Unloaded Splash",
                              "OnSceneLoaded MainMenu (4, menu)", "Init", "OnInit", "FadeOut", "Uncovered"}));
    EXPECT_EQ(ui->transition.durations, (std::vector<float>{0.25f, 0.25f}));
    EXPECT_EQ(ContentScenesLoaded(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_EQ(service()->CurrentSceneName(), "MainMenu");
    EXPECT_FALSE(service()->IsGameScene());
    // Only the content scene's root is returned, although the services and UI scenes are loaded
    // too.
    ASSERT_EQ(service()->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(service()->GetRootGameObjects()[0]->name(), "MainMenuRoot");
}

TEST_F(SceneServiceTest, WithoutAnOverlayOrWithoutTransitionNothingFades) {
    BootToSplash();
    struct Case {
        bool overlay;
        bool withoutTransition;
        int target;
        const char* unloaded;
        const char* loaded;
    };
    // The first row asks for a transition but has no overlay; the second has one but asks for
    // none. The rows depend on their order: the second unloads the menu that the first one loaded.
    for (Case c : {Case{false, false, 4, "Unloaded Splash", "OnSceneLoaded MainMenu (4, menu)"},
                   Case{true, true, 5, "Unloaded MainMenu", "OnSceneLoaded Forest (5)"}}) {
        SCOPED_TRACE(c.loaded);
        calls.clear();
        ui->hasOverlay = c.overlay;

        service()->StartRoutine(service()->LoadScene(c.target, false, c.withoutTransition));
        Settle();

        EXPECT_EQ(calls, (CallLog{"DeInit", "OnDeInit", c.unloaded, c.loaded}));
    }
}

TEST_F(SceneServiceTest, TheMainMenuIsAnnouncedInTheFrameItsLoadStartsBeforeTheSceneLoads) {
    BootToSplash();
    // Level 3 gets the menu; the next test makes the same call at level 2 and lands in the battle
    // location.
    game.level = 3;
    const int frame = Time::frameCount();
    int announcedIn = -1;
    ServicesEvents::OnMainMenuLoaded = ServicesEvents::OnMainMenuLoaded +
        Handler<>::Closure(20, [&announcedIn] { announcedIn = Time::frameCount(); }, "frame");

    service()->LoadMainMenuScene(true);
    Settle();

    // No frame is stepped between reading frame and the call, so equal numbers mean the event came
    // before the frame counter moved on.
    EXPECT_EQ(announcedIn, frame);
    EXPECT_EQ(calls, (CallLog{"DeInit", "OnDeInit", "OnMainMenuLoaded", "Unloaded Splash",
                              "OnSceneLoaded MainMenu (4, menu)", "Init", "OnInit"}));
}

TEST_F(SceneServiceTest, ANewPlayerGoesToTheCurrentLocationThroughTheOverlayWhateverWasAsked) {
    BootToSplash();
    game.level = 2;

    service()->LoadMainMenuScene(true);
    Settle();

    // The same argument gave a load without fades at level 3. Here the overlay is used all the
    // same, and OnMainMenuLoaded is missing because the menu is not the target.
    EXPECT_EQ(calls, (CallLog{"FadeIn", "Covered", "DeInit", "OnDeInit", "Unloaded Splash",
                              "OnSceneLoaded Forest (5)", "Init", "OnInit", "FadeOut", "Uncovered"}));
    EXPECT_TRUE(service()->IsGameScene());
    EXPECT_EQ(service()->CurrentSceneName(), "Forest");
}

TEST_F(SceneServiceTest, WithoutALocationsServiceANewPlayerGetsTheMenuAndOneWarning) {
    Debug::SetDebugMode(true);
    BootToSplash();
    game.level = 1;
    Services::Provide<IGameService>(&game);
    // Replaces the locations that Boot provided, so level 1 has no battle scene to be sent to.
    Services::Provide<ILocationsService>(nullptr);

    service()->LoadMainMenuScene(true);
    Settle();
    // The second request loads the menu again and announces it again, but must not repeat the
    // warning.
    service()->LoadMainMenuScene(true);
    Settle();

    EXPECT_TRUE(service()->IsMenuScene());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnMainMenuLoaded"), 2);
    int warnings = 0;
    for (const LogEntry& entry : log().entries()) {
        if (entry.message.find("no locations service") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(SceneServiceTest, OnlyAByIndexLoadMovesTheProgressAndItStopsShortOfOne) {
    BootToSplash();
    std::vector<float> seen;
    auto watch = [&seen] {
        const float progress = SceneService::Instance()->CurrentSceneLoadProgress();
        // Stores a value only when it differs from the last one, so seen lists the changes and not
        // the frames.
        if (seen.empty() || seen.back() != progress) seen.push_back(progress);
    };

    service()->StartRoutine(service()->LoadScene(EngineConstants::MAIN_MENU_LEVEL_INDEX, false, true));
    watch();
    for (int i = 0; i < 30; ++i) {
        World::Step();
        watch();
    }
    ASSERT_TRUE(service()->IsMenuScene());
    // It held the previous load's last value until this load read its own first one, 0.
    auto fresh = std::find(seen.begin(), seen.end(), 0.0f);
    ASSERT_NE(fresh, seen.end());
    // Sorted from the first 0 on means that the progress never falls within this load.
    EXPECT_TRUE(std::is_sorted(fresh, seen.end()));
    EXPECT_GT(seen.back(), 0.0f);
    EXPECT_LT(seen.back(), 1.0f);

    // A load by name must leave this value alone in every frame, so exact equality is right even
    // for a float.
    const float byIndex = service()->CurrentSceneLoadProgress();
    service()->StartRoutine(service()->LoadScene(std::string("Forest"), false, true));
    for (int i = 0; i < 30; ++i) {
        World::Step();
        EXPECT_EQ(service()->CurrentSceneLoadProgress(), byIndex);
    }
    EXPECT_EQ(service()->CurrentSceneName(), "Forest");
}

TEST_F(SceneServiceTest, ATargetOutsideTheBuildLeavesNoContentSceneAndSaysWhichTarget) {
    // Both rows log an error on purpose; it is announced here before the first one occurs.
    ExpectErrorContaining("is not in the build list");
    Boot();
    struct Case {
        bool byIndex;
        bool withoutTransition;
        CallLog expected;
    };
    const Case cases[] = {
        {true, false, {"FadeIn", "Covered", "DeInit", "OnDeInit", "Unloaded Splash", "FadeOut", "Uncovered"}},
        {false, true, {"DeInit", "OnDeInit", "Unloaded Splash"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byIndex ? "by index" : "by name");
        // The row before ended with no content scene, so each row loads the splash afresh to have
        // something to unload.
        service()->StartRoutine(service()->LoadScene(EngineConstants::SPLASH_LEVEL_INDEX, false, true));
        Settle();
        calls.clear();

        Routine load = c.byIndex ? service()->LoadScene(42, true, c.withoutTransition)
                                 : service()->LoadScene(std::string("Nowhere"), true, c.withoutTransition);
        service()->StartRoutine(std::move(load));
        Settle();

        EXPECT_EQ(calls, c.expected);
        // -1 stands for no current content scene.
        EXPECT_EQ(service()->CurrentBuildIndex(), -1);
        EXPECT_TRUE(ContentScenesLoaded().empty());
        EXPECT_TRUE(log().Contains(c.byIndex ? "SceneService: scene index 42 is not in the build list"
                                             : "SceneService: scene 'Nowhere' is not in the build list"));
    }
}

TEST_F(SceneServiceTest, ALoadAskedForDuringAnotherWaitsForItSoOneContentSceneIsLeft) {
    BootToSplash();

    service()->LoadSceneCoroutine(EngineConstants::MAIN_MENU_LEVEL_INDEX, true);
    // A few frames bring the first load under way without finishing it, so the next two requests
    // arrive in the middle of it.
    World::StepFrames(3);
    service()->LoadSceneCoroutine(std::string("Forest"), true);
    service()->LoadSceneCoroutine(EngineConstants::SPLASH_LEVEL_INDEX, false);
    // Three loads with two fades each run one after another, so they get more than the default 120
    // frames.
    Settle(300);

    // The loads are served in the order asked, each one uncovering before the next covers. The
    // last was asked without initialisation, so no Init follows the splash.
    EXPECT_EQ(calls, (CallLog{"FadeIn", "Covered", "DeInit", "OnDeInit", "Unloaded Splash",
                              "OnSceneLoaded MainMenu (4, menu)", "Init", "OnInit", "FadeOut", "Uncovered",
                              "FadeIn", "Covered", "DeInit", "OnDeInit", "Unloaded MainMenu",
                              "OnSceneLoaded Forest (5)", "Init", "OnInit", "FadeOut", "Uncovered",
                              "FadeIn", "Covered", "DeInit", "OnDeInit", "Unloaded Forest",
                              "OnSceneLoaded Splash (1)", "FadeOut", "Uncovered"}));
    EXPECT_EQ(ContentScenesLoaded(), (std::vector<std::string>{"Splash"}));
}

TEST_F(SceneServiceTest, AWaitingLoadWhoseHostGoesAwayGivesUpItsTurn) {
    BootToSplash();
    GameObject* host = GameObject::Create("Host");
    auto* runner = host->AddComponent<RoutineHost>();

    service()->LoadSceneCoroutine(EngineConstants::MAIN_MENU_LEVEL_INDEX, false);
    // Run by the host's component and not by the service, so destroying the host ends this routine
    // while it waits behind the menu load.
    runner->StartRoutine(service()->LoadScene(std::string("Forest"), false, true));
    Object::Destroy(host);
    service()->LoadSceneCoroutine(EngineConstants::SPLASH_LEVEL_INDEX, false);
    Settle(300);

    // If the dead routine kept its turn, the splash load would wait for ever and MainMenu would be
    // left.
    EXPECT_EQ(ContentScenesLoaded(), (std::vector<std::string>{"Splash"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnSceneLoaded Forest (5)"), 0);
}

TEST_F(SceneServiceTest, TheServicesATestHandsInAreForgottenWhenTheWorldResets) {
    Boot();  // hands in the recording game service
    World::Reset();
    // Called by hand to set the build list, scene builders and handlers again after the reset.
    SetUp();
    // The scenes are loaded one by one here because Boot would provide the game service again and
    // defeat the test.
    SceneManager::LoadScene(EngineConstants::BOOTSTRAP_LEVEL_INDEX);
    SceneManager::LoadScene(EngineConstants::SERVICES_LEVEL_INDEX, LoadSceneMode::Additive);
    World::Step();

    service()->LoadSceneCoroutine(EngineConstants::MAIN_MENU_LEVEL_INDEX, true);
    Settle();

    // No game service is left to de-initialise or initialise: the load still happens.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DeInit"), 0);
    // The recording service still exists as a member, so a call that reached it would show in the
    // log.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Init"), 0);
    EXPECT_EQ(service()->CurrentBuildIndex(), EngineConstants::MAIN_MENU_LEVEL_INDEX);
}

TEST_F(SceneServiceTest, ADestroyedServiceIsNotHandedOut) {
    Boot();
    ASSERT_NE(SceneService::Instance(), nullptr);
    // Takes effect at once, without a step, so both ways of asking for the service must give null
    // straight away.
    Object::DestroyImmediate(service()->gameObject());
    EXPECT_EQ(SceneService::Instance(), nullptr);
    EXPECT_EQ(Services::Scene(), nullptr);
}

TEST_F(SceneServiceTest, StartedWithoutTheBootstrapTheOpenSceneIsCurrentAndAnnouncedOnce) {
    // The menu takes the place of the bootstrap as first scene, so no bootstrap is ever created.
    Boot(EngineConstants::MAIN_MENU_LEVEL_INDEX);
    World::StepFrames(2);

    EXPECT_EQ(Services::Boot(), nullptr);
    EXPECT_EQ(service()->CurrentBuildIndex(), EngineConstants::MAIN_MENU_LEVEL_INDEX);
    // The service takes over the open scene's index, but its own scene name stays empty, since it
    // did not load that scene.
    EXPECT_EQ(service()->CurrentSceneName(), "");
    // A scene that was already open is announced once, with no fade, unload or Init around it.
    EXPECT_EQ(calls, (CallLog{"OnSceneLoaded MainMenu (4, menu)"}));
}

}  // namespace
