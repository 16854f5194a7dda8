// The game service in the shipped game: it is the locator's game, the menu
// it initialises shows the menu screen with its bar, and the panels it opens
// by kind are filed.

#include "battle/flow/GameService.h"
#include "battle/screens/MatchMakingUI.h"
#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenPartUI.h"
#include "ui/framework/panels/ScreenUI.h"

#include "tests/ui/popups/PopupScenario.h"

#include <engine/input/KeyCode.h>

namespace {

using namespace Vantu;

class GameServiceBoot : public PopupTests::PopupScenario {
protected:
    void SetUp() override {
        PopupScenario::SetUp();
        // The menu's first screen comes a moment after its initialisation.
        for (int frame = 0; frame < 60 && Services::UI()->GetCurrentScreen() == nullptr; ++frame) World::Step();
    }
};

TEST_F(GameServiceBoot, TheMenuShowsTheMenuScreenWithItsBar) {
    ASSERT_NE(Services::Game(), nullptr);
    EXPECT_EQ(Services::Game(), GameService::Instance());
    EXPECT_TRUE(Services::Game()->IsGameLoaded());
    IUIController* ui = Services::UI();
    EXPECT_TRUE(ui->IsScreen(PanelKind::Menu));
    UI::ScreenPartUI* bar = ui->FindPart(PanelKind::MenuButtonsPanel);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShowed());
}

TEST_F(GameServiceBoot, MatchMakingOpensItsPopup) {
    Services::Game()->StartMatchMaking();
    EXPECT_TRUE(Services::UI()->GetPopup<UI::MatchMakingUI>()->IsShowed());
    EXPECT_NE(Services::Game()->GetEnemyAvatar(), nullptr);
}

// The popup-queue test on the M key: the rate-us popup first, the others after it.
TEST_F(GameServiceBoot, TheMKeyQueuesThePopupsOneAfterAnother) {
    IUIController* ui = Services::UI();
    input.PressKey(KeyCode::M);
    World::StepFrames(2);
    EXPECT_TRUE(ui->FindPopup(PanelKind::RateUs)->IsShowed());
    EXPECT_FALSE(ui->FindPopup(PanelKind::NoAdsOffer)->IsShowed());

    ui->FindPopup(PanelKind::RateUs)->Hide(false);
    World::StepFrames(2);
    EXPECT_TRUE(ui->FindPopup(PanelKind::NoAdsOffer)->IsShowed());
}

TEST_F(GameServiceBoot, AKindNoPanelCarriesIsAnErrorThatChangesNothing) {
    ExpectErrorContaining("no popup of kind");
    IUIController* ui = Services::UI();
    EXPECT_EQ(ui->ShowPopup(PanelKind::LeaderboardLeaguesPopup), nullptr);
    EXPECT_TRUE(ui->IsScreen(PanelKind::Menu));
}

}  // namespace
