/*
 * Exercises popups through the UI controller: direct ones, which show at once, and queued ones,
 * which follow one another as the previous finishes hiding. The fixture boots the controller, then
 * gathers showed events and close callbacks in one list, so a test can compare their order.
 * Simulated time moves only when a test steps the world, which separates what happens inside a
 * call from what waits for a later frame.
 */
#include "tests/ui/framework/panels/PanelFixtures.h"

#include "core/events/GameEvents.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class UIControllerPopupsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        Boot();
        // Added to the handlers already on the event rather than replacing them, so whatever else
        // listens to it keeps working.
        GameEvents::OnPopupShowed = GameEvents::OnPopupShowed +
            Handler<UI::PopupUI*>::Closure(1, [this](UI::PopupUI* popup) { calls.push_back(std::string("showed ") + popup->TypeName()); }, "test");
    }
    // Makes a close callback that appends `name` to `calls`. The name is captured by value, so the
    // callback can outlive the argument; it must not outlive the fixture.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(UIControllerPopupsTest, APopupShowsOnTopWithItsPartsAboveIt) {
    ui->ChangeScreen<MenuScreen>(false);
    auto* reward = ui->ShowPopup<RewardPopup>(Note("closed"));
    EXPECT_EQ(reward, ui->GetPopup<RewardPopup>());
    EXPECT_TRUE(reward->IsShowed());
    EXPECT_TRUE(ui->IsAnyPopupShowed());
    EXPECT_TRUE(ui->GetPart<CurrencyPart>()->IsShowed());
    // Later children draw above earlier ones, so the last two names are the topmost panels.
    const std::vector<std::string> order = ContainerOrder();
    EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()),
              (std::vector<std::string>{"RewardPopup", "CurrencyPart"}));
    // The whole list is compared, which also proves that the close callback has not run yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"showed RewardPopup"}));

    // Closing the popup leaves its part to the next screen change.
    ui->HideCurrentPopup();
    EXPECT_EQ(calls.back(), "closed");
    EXPECT_FALSE(ui->IsAnyPopupShowed());
    EXPECT_TRUE(ui->GetPart<CurrencyPart>()->IsShowed());
    ui->ChangeScreen<ShopScreen>(false);
    EXPECT_FALSE(ui->GetPart<CurrencyPart>()->IsShowed());
}

TEST_F(UIControllerPopupsTest, QueuedPopupsShowOneAtATimeEachAfterThePreviousHideHasFinished) {
    std::vector<UI::PopupUI*> showed;
    auto onShowed = [&showed](UI::PopupUI* popup) { showed.push_back(popup); };
    ui->ShowPopupQueued<RewardPopup>(Note("reward closed"), onShowed);
    ui->ShowPopupQueued<OfferPopup>(Note("offer closed"), onShowed);
    ui->ShowPopupQueued<CoverPopup>(nullptr, onShowed);
    auto* reward = ui->GetPopup<RewardPopup>();
    auto* offer = ui->GetPopup<OfferPopup>();
    // Only the first entry shows; the other two are held back although nothing has been stepped.
    ASSERT_EQ(showed, (std::vector<UI::PopupUI*>{reward}));
    EXPECT_FALSE(offer->IsShowed());

    // The reward hides over 0.5 s: its callback runs at once, the offer waits for the end.
    reward->Hide(true);
    EXPECT_EQ(calls.back(), "reward closed");
    // Two steps of 0.3 s straddle the end of the 0.5 s hide: at 0.3 s it still runs, at 0.6 s it
    // is over and the offer has taken its turn.
    World::StepSeconds(0.3f);
    EXPECT_FALSE(offer->IsShowed());
    World::StepSeconds(0.3f);
    EXPECT_TRUE(offer->IsShowed());
    EXPECT_EQ(showed.size(), 2u);
    EXPECT_FALSE(ui->GetPopup<CoverPopup>()->IsShowed());

    // Without animation the hide finishes inside this call, so the cover shows before it returns,
    // with no world step needed.
    offer->Hide(false);
    EXPECT_EQ(showed, (std::vector<UI::PopupUI*>{reward, offer, ui->GetPopup<CoverPopup>()}));
}

TEST_F(UIControllerPopupsTest, TheSamePopupQueuedTwiceKeepsEachCloseCallbackForItsOwnShowing) {
    // Hidden without animation, the popup reports its hide before its close
    // callbacks run; showing it again at once would run the second entry's
    // callback with the first close.
    ui->ShowPopupQueued<OfferPopup>(Note("first closed"));
    ui->ShowPopupQueued<OfferPopup>(Note("second closed"));
    auto* offer = ui->GetPopup<OfferPopup>();
    ui->HidePopup<OfferPopup>();
    // The second showing is absent here: the same popup waits for the next frame, unlike a
    // different popup after an unanimated hide.
    EXPECT_EQ(calls, (std::vector<std::string>{"showed OfferPopup", "first closed"}));
    World::Step();
    EXPECT_TRUE(offer->IsShowed());
    ui->HidePopup<OfferPopup>();
    EXPECT_EQ(calls.back(), "second closed");
    // Seeing it last is not enough; the count rules out that the first close ran it as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "second closed"), 1);
}

TEST_F(UIControllerPopupsTest, DirectPopupsNeitherWaitForNorHoldUpTheQueue) {
    ui->ShowPopup<OfferPopup>();
    ui->ShowPopupQueued<RewardPopup>();
    // The direct offer is still open, yet the queued reward shows at once.
    EXPECT_TRUE(ui->GetPopup<RewardPopup>()->IsShowed());
    EXPECT_EQ(ContainerOrder().back(), "CurrencyPart");

    ui->ShowPopupQueued<CoverPopup>();
    ui->HidePopup<OfferPopup>();
    EXPECT_FALSE(ui->GetPopup<CoverPopup>()->IsShowed()) << "only the queued popup's hide moves the queue";
    ui->HidePopup<RewardPopup>();
    // Outlasts the reward's 0.5 s hide, after which the queue moves to the cover.
    World::StepSeconds(0.6f);
    EXPECT_TRUE(ui->GetPopup<CoverPopup>()->IsShowed());
}

TEST_F(UIControllerPopupsTest, HideAllLetsTheQueueMoveOn) {
    ui->ShowPopupQueued<OfferPopup>(Note("offer closed"));
    ui->ShowPopupQueued<StayingPopup>();
    ui->HideAll();
    EXPECT_EQ(calls.back(), "offer closed");
    // No frame is stepped, so the queue has moved on within HideAll itself.
    EXPECT_TRUE(ui->GetPopup<StayingPopup>()->IsShowed()) << "the next queued popup shows and survives";
}

TEST_F(UIControllerPopupsTest, AFullScreenPopupMakesTheShownScreensInvisibleWhileItIsOpen) {
    ui->ChangeScreen<MenuScreen>(false);
    auto* menu = ui->GetScreen<MenuScreen>();
    auto* shop = ui->GetScreen<ShopScreen>();
    // A value that is neither 0 nor 1 would reveal both a wrong hiding and a wrong restoring of
    // the shop.
    shop->CanvasGroup()->SetAlpha(0.5f);
    auto* cover = ui->ShowPopup<CoverPopup>();
    EXPECT_EQ(Alpha(menu), 0.0f);
    // The covered screen is hidden through its alpha alone and stays an active object.
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_EQ(Alpha(shop), 0.5f) << "a screen that was not shown keeps its alpha";

    // A hide of some length, checked without stepping, shows that the alpha returns at the start
    // and not at the end.
    cover->HideAnimationTime = 0.3f;
    cover->Hide(true);
    EXPECT_EQ(Alpha(menu), 1.0f) << "back as soon as the hide starts";
}

TEST_F(UIControllerPopupsTest, ACoveredScreenIsVisibleAgainAfterHideAllOrAScreenChange) {
    // Setting back only the screens shown at close would leave these at 0:
    // HideAll hides the screens before the popups, and a screen change hides
    // the covered screen while the popup is still open.
    auto* menu = ui->GetScreen<MenuScreen>();
    ui->ChangeScreen<MenuScreen>(false);
    ui->ShowPopup<CoverPopup>();
    ui->HideAll();
    ui->ChangeScreen<MenuScreen>(false);
    EXPECT_EQ(Alpha(menu), 1.0f);

    // Second case: the menu is covered again, then replaced while the cover is open. It must come
    // back at alpha 1 although it was no longer shown when the cover closed.
    ui->ShowPopup<CoverPopup>();
    ui->ChangeScreen<ShopScreen>(false);
    EXPECT_EQ(Alpha(ui->GetScreen<ShopScreen>()), 1.0f);
    ui->HidePopup<CoverPopup>();
    ui->ChangeScreen<MenuScreen>(false);
    EXPECT_EQ(Alpha(menu), 1.0f);
}

TEST_F(UIControllerPopupsTest, TheCurrentPopupIsForgottenWhenItsClassFinishesHiding) {
    ui->ShowPopup<OfferPopup>(Note("offer closed"));
    // Hidden on the popup itself, not through the controller, which still has to learn that its
    // current popup is gone.
    ui->GetPopup<OfferPopup>()->Hide(false);
    ui->HideCurrentPopup();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "offer closed"), 1) << "nothing current left to hide";
}

}  // namespace
