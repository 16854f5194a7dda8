// The shipped game from the menu's battle button at a story level that
// offers one powerup: after the card selection the powerup popup shows, a card
// taken through a watched advertisement starts the battle with its powerup on.

#include "tests/support/ScreenRunTest.h"

#include "battle/powerups/PowerupCard.h"
#include "battle/powerups/MeteorShowerPowerup.h"
#include "battle/powerups/PowerupsManager.h"
#include "battle/screens/PreBattleInfoUI.h"
#include "battle/screens/powerups/PowerupsList.h"
#include "battle/screens/powerups/PowerupsSelectUI.h"

#include "tests/support/ReturningPlayerSave.h"

#include <engine/ui/CanvasGroup.h>

#include <gtest/gtest.h>

using namespace Vantu;
using TestSupport::PathOf;

namespace {

class PowerupsRunTest : public TestSupport::ScreenRunTest {
protected:
    /// The battle button; on a level with a power gap the power check comes
    /// first and its start button opens the match making.
    void PlayFromTheMenuPastThePowerCheck() {
        TapWhenShown(Ui()->GetPart<UI::BattleStartUI>()->transform(), "StartButton", 300);
        auto* matchMaking = Ui()->GetPopup<UI::MatchMakingUI>();
        auto* powerCheck = Ui()->GetPopup<UI::PreBattleInfoUI>();
        ASSERT_TRUE(StepUntil([&] { return matchMaking->IsShowed() || powerCheck->IsShowed(); }, 60));
        if (powerCheck->IsShowed()) TapWhenShown(powerCheck->transform(), "StartButton", 120);
        ASSERT_TRUE(StepUntil([] { return Services::Scene()->IsGameScene(); }, 60 * 10));
    }

    /// Picks the first offered card until the selection ends.
    void PickCards() {
        ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::PreGameUI>(); }, 900));
        auto* selection = Ui()->GetPart<UI::CardsSelectUI>();
        auto* popup = Ui()->GetPopup<UI::PowerupsSelectUI>();
        for (int picks = 0; picks < 4 && !popup->IsShowed(); ++picks) {
            if (!StepUntil([&] { return popup->IsShowed() || !selection->GetCards().empty(); }, 120)) break;
            if (popup->IsShowed()) break;
            UI::UnitCard* pick = selection->GetCards().front();
            TapWhenShown(pick->transform(), pick->gameObject()->name(), 120);
        }
    }
};

TEST_F(PowerupsRunTest, ACardTakenAfterTheSelectionStartsTheBattleWithItsPowerupOn) {
    TestSupport::UseReturningPlayerSave(7);
    sdk.rewardedAvailable = true;
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    World::StepFrames(30);
    PlayFromTheMenuPastThePowerCheck();
    if (HasFatalFailure()) return;
    PickCards();
    if (HasFatalFailure()) return;

    auto* popup = Ui()->GetPopup<UI::PowerupsSelectUI>();
    ASSERT_TRUE(StepUntil([&] { return popup->IsShowed(); }, 120)) << "the popup follows the selection";
    EXPECT_FALSE(Game()->IsLevelStarted());
    // The match making may still be closing over the pre-game screen; the
    // screen stays hidden under the popup once it has gone.
    World::StepFrames(60);
    EXPECT_FLOAT_EQ(Ui()->GetScreen<UI::PreGameUI>()->CanvasGroup()->alpha(), 0.0f);
    auto* list = popup->GetComponentInChildren<UI::PowerupsList>(false);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->GetItems().empty());
    PowerupCard* card = list->GetItems().front();
    ASSERT_EQ(card->Powerup, std::type_index(typeid(MeteorShowerPowerup))) << "the one powerup of level 7";

    TapWhenShown(card->transform(), "Button", 120);
    ASSERT_TRUE(sdk.rewardedOpen()) << "the card asks for an advertisement";
    sdk.CloseRewarded(true);
    ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::GameUI>() && Game()->IsLevelStarted(); }, 60 * 4));
    EXPECT_TRUE(Managers::PowerupsManager::Get<MeteorShowerPowerup>(ArmyType::Player)->Enabled());
    EXPECT_TRUE(popup->IsShowed()) << "the popup leaves a second after the start";
    ASSERT_TRUE(StepUntil([&] { return !popup->IsShowed(); }, 60 * 2));
    EXPECT_EQ(Managers::PowerupsManager::GetActivePlayerPowerups().size(), 1u);
}

}  // namespace
