// The shipped game from the menu's battle button at a story level past the
// no-ads offer's: the offer shows before the match, and its play button
// leads on to the match making.

#include "tests/support/ScreenRunTest.h"

#include "battle/screens/PreBattleInfoUI.h"
#include "screens/stubs/NoAdsOfferUI.h"

#include "tests/support/ReturningPlayerSave.h"

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

using NoAdsOfferRunTest = TestSupport::ScreenRunTest;

TEST_F(NoAdsOfferRunTest, PlayingWithAdsClosesTheOfferAndOpensTheMatchMaking) {
    TestSupport::UseReturningPlayerSave(12);
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    ASSERT_TRUE(StepUntil([] { return InTheMenu(); }, 900));
    World::StepFrames(30);
    TapWhenShown(Ui()->GetPart<UI::BattleStartUI>()->transform(), "StartButton", 300);
    if (HasFatalFailure()) return;

    // On a level with a power gap the power check comes first.
    auto* offer = Ui()->GetPopup<UI::NoAdsOfferUI>();
    auto* powerCheck = Ui()->GetPopup<UI::PreBattleInfoUI>();
    ASSERT_TRUE(StepUntil([&] { return offer->IsShowed() || powerCheck->IsShowed(); }, 60));
    if (powerCheck->IsShowed()) TapWhenShown(powerCheck->transform(), "StartButton", 120);
    ASSERT_TRUE(StepUntil([&] { return offer->IsShowed(); }, 60)) << "the offer comes before the match";
    TapWhenShown(offer->transform(), "WithAdsButton", 120);
    if (HasFatalFailure()) return;
    auto* matchMaking = Ui()->GetPopup<UI::MatchMakingUI>();
    ASSERT_TRUE(StepUntil([&] { return matchMaking->IsShowed(); }, 120));
    EXPECT_FALSE(offer->IsShowed());
}

}  // namespace
