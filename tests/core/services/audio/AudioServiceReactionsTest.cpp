/*
 * Checks how the audio service answers game events: screens and popups switch the mixer snapshot,
 * while match making and scene loads also change the theme. Tests raise an event, read the
 * snapshot at once, and let the fades play out before reading which clips were started. The fake
 * scene service tells the service whether a battle scene is loaded. The played list grows over a
 * whole test, so later expectations repeat the earlier clips.
 */
#include "tests/core/services/audio/AudioServiceFixture.h"

#include "core/app/ILocationsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "screens/CastleBuildingUI.h"
#include "screens/MenuUI.h"
#include "battle/screens/CastleLootingUI.h"
#include "battle/screens/DefeatUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "battle/screens/powerups/PowerupsSelectUI.h"
#include "battle/screens/VictoryUI.h"
#include "tests/support/BattleSceneFake.h"

#include <functional>

namespace Vantu::Testing {
namespace {

class TutorialLocations : public ILocationsService {
public:
    std::string GetCurrentLocationSceneName() override { return "Battle"; }
    bool IsTutorialLevels() override { return tutorial; }
    bool tutorial = true;
};

class AudioServiceReactionsTest : public AudioServiceFixture {
protected:
    void SetUp() override {
        AudioServiceFixture::SetUp();
        // Provided after the base SetUp has built the service, so the service has to look it up
        // when it reacts rather than keep it from its start.
        Services::Provide<ISceneService>(&scene);
    }

    // The first argument is null for all cases, so these tests cover only the reaction to the
    // screen passed second.
    void ShowScreen(UI::ScreenUI* next) { Raise(GameEvents::OnScreenChanged, nullptr, next); }

    /// Plays out a music change so that the started clip shows in Played().
    static void FinishFades() { World::StepFrames(70); }

    TestSupport::BattleSceneFake scene{false};
};

// The service compares a request with the snapshot it remembers, not with the mixer. It starts out
// remembering Menu, so the first Menu request is dropped although the mixer is on Battle. Asking
// for MenuFreqCut changes the memory, and then Menu takes effect.
TEST_F(AudioServiceReactionsTest, TheFirstMenuSnapshotIsTheRememberedOneAndDoesNothing) {
    service->SetActiveSnapshot("Battle", 0.0f);  // behind the service's back
    service->ChangeSnapshot(SnapshotType::Menu);
    EXPECT_EQ(SnapshotNow(), "Battle");

    service->ChangeSnapshot(SnapshotType::MenuFreqCut);
    service->ChangeSnapshot(SnapshotType::Menu);
    EXPECT_EQ(SnapshotNow(), "Menu");
}

TEST_F(AudioServiceReactionsTest, ScreensMoveTheMixToTheirSnapshot) {
    UI::MenuUI menu;
    UI::CastleBuildingUI castleBuilding;
    UI::CastleLootingUI looting;
    UI::VictoryUI victory;
    UI::DefeatUI defeat;
    UI::ScreenUI other;
    struct Case {
        const char* what;
        UI::ScreenUI* screen;
        bool battleScene;
        const char* snapshot;
    };
    // The rows share one mixer and depend on their order. The first five alternate between two
    // snapshots, so each has to cause a real change, and the sixth expects what the defeat row
    // left behind.
    const Case cases[] = {
        {"victory", &victory, true, "BattleFreqCut"},
        {"menu", &menu, false, "Menu"},
        {"looting", &looting, true, "BattleFreqCut"},
        {"castle building", &castleBuilding, false, "Menu"},
        {"defeat", &defeat, true, "BattleFreqCut"},
        {"other screen in a battle keeps the mix", &other, true, "BattleFreqCut"},
        {"other screen outside a battle", &other, false, "MenuFreqCut"},
        {"no screen outside a battle", nullptr, false, "MenuFreqCut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.gameScene = c.battleScene;
        ShowScreen(c.screen);
        EXPECT_EQ(SnapshotNow(), c.snapshot);
    }
}

// The snapshot moves as soon as the event is raised, while the clip starts only once the old theme
// has faded out.
TEST_F(AudioServiceReactionsTest, MatchMakingStartsTheBattleMusicAndReturningStartsTheMenuMusic) {
    UI::MatchMakingUI matchMaking;
    Raise(GameEvents::OnPopupShowed, &matchMaking);
    EXPECT_EQ(SnapshotNow(), "Battle");
    FinishFades();
    EXPECT_EQ(Played(), std::vector<std::string>{"Battle"});

    Raise(GameEvents::OnMatchMakingReturnedToMenu);
    EXPECT_EQ(SnapshotNow(), "Menu");
    FinishFades();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Battle", "Menu"}));
}

TEST_F(AudioServiceReactionsTest, ThePowerupPopupMufflesTheBattleUntilItCloses) {
    UI::MatchMakingUI matchMaking;
    UI::PowerupsSelectUI powerups;
    UI::PopupUI other;
    // Match making comes first to put the mix on Battle, the snapshot that closing the powerup
    // popup has to return to.
    Raise(GameEvents::OnPopupShowed, &matchMaking);
    Raise(GameEvents::OnPopupShowed, &powerups);
    EXPECT_EQ(SnapshotNow(), "BattleFreqCut");
    // Closing some other popup must not lift the muffling; the service has to check which popup
    // was hidden.
    Raise(GameEvents::OnPopupHided, &other);
    EXPECT_EQ(SnapshotNow(), "BattleFreqCut");
    Raise(GameEvents::OnPopupHided, &powerups);
    EXPECT_EQ(SnapshotNow(), "Battle");
}

TEST_F(AudioServiceReactionsTest, SceneLoadsPickTheTutorialOrTheMenuTheme) {
    TutorialLocations locations;
    Services::Provide<ILocationsService>(&locations);
    scene.gameScene = true;
    ServicesEvents::SceneLoaded();
    EXPECT_EQ(SnapshotNow(), "Battle");
    FinishFades();
    EXPECT_EQ(Played(), std::vector<std::string>{"Tutorial"});

    // With the tutorial flag off, a battle scene load requests no theme, so the tutorial music
    // plays on.
    locations.tutorial = false;
    ServicesEvents::SceneLoaded();  // a battle scene after the tutorial: nothing changes
    FinishFades();
    EXPECT_EQ(Played(), std::vector<std::string>{"Tutorial"});

    scene.gameScene = false;
    ServicesEvents::SceneLoaded();
    // One frame is about 0.017 s, less than the delay, so the fade has not started yet.
    World::Step();
    EXPECT_EQ(service->ThemeMusicSource()->volume(), 1.0f);  // the menu theme waits 0.025 s
    FinishFades();
    EXPECT_EQ(Played(), (std::vector<std::string>{"Tutorial", "Menu"}));
}

// No locations service is provided here. The service has to cope with its absence and treat the
// level as an ordinary one, which leads to the menu theme outside a battle.
TEST_F(AudioServiceReactionsTest, WithoutALocationsServiceNoLevelIsATutorialLevel) {
    scene.gameScene = false;
    ServicesEvents::SceneLoaded();
    FinishFades();
    EXPECT_EQ(Played(), std::vector<std::string>{"Menu"});
}

}  // namespace
}  // namespace Vantu::Testing
