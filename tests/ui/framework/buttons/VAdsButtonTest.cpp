/*
 * Taps a rewarded-ad button and checks which events it raises, in what order, and what it takes
 * from the wallet, the ads service and the day's count. A tap that gets through raises "request";
 * after that either a token is spent and "outcome" follows a frame later, or an ad is asked for
 * and its close raises "outcome" and then "ad". The fixture writes the three events into one list,
 * so their relative order can be compared directly. An ad stays open in the fake until the test
 * closes it, except where the fake is told to close it within the call.
 */
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Vantu;
using namespace Vantu::Testing;
using Vantu::UI::VAdsButton;
using Strings = std::vector<std::string>;
using Kind = AdsConfig::RvLimitType;

namespace {

class VAdsButtonTest : public AdsButtonFixture {
protected:
    void SetUp() override {
        AdsButtonFixture::SetUp();
        // Three shows a day for the kind most tests use: a count of 0 leaves the button usable, a
        // count of 3 uses it up.
        ads.limits = {{Kind::Gold, 3}};
    }
};

TEST_F(VAdsButtonTest, AHeldSkipTokenIsSpentInsteadOfAReadyAdAndTheOutcomeComesOneFrameLater) {
    // The fake has an ad available by default, so both ways are open and the token has to win.
    wallet.skipits = 1;
    VAdsButton* button = MakeButton("Gold");
    EXPECT_EQ(button->GetCurrentResourceFlowReason(), CurrencyFlowReason::SkipitUsed);

    Tap();
    EXPECT_EQ(events, Strings{"request(true)"});
    // Token and day count are settled within the tap; only the outcome waits for the next frame.
    EXPECT_EQ(wallet.skipits, 0);
    ASSERT_EQ(wallet.spends.size(), 1u);
    EXPECT_EQ(wallet.spends[0].first, CurrencyFlowReason::SkipitUsed);
    EXPECT_EQ(wallet.spends[0].second, CurrencyFlowPlace::Other);
    EXPECT_EQ(ShowsToday(Kind::Gold), 1);

    World::Step();
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(true)"}));
    EXPECT_EQ(eventFrames[1], eventFrames[0] + 1);
    // Further frames show that the outcome is not repeated and that no "ad" event follows a token.
    World::StepFrames(5);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(ads.shows.empty());
}

TEST_F(VAdsButtonTest, ASpentTokensOutcomeIsRaisedOnceEvenWhenTheButtonIsHiddenBeforeTheNextFrame) {
    wallet.skipits = 1;
    VAdsButton* button = MakeButton("Gold");
    Tap();
    // The token is already gone at this point, so hiding the button must deliver the waiting
    // outcome at once instead of dropping it. Showing it again must not deliver it a second time.
    button->gameObject()->SetActive(false);
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(true)"}));
    button->gameObject()->SetActive(true);
    World::StepFrames(3);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(VAdsButtonTest, AnAdLocksTheButtonUntilItClosesAndOnlyARewardedCloseCountsAShow) {
    VAdsButton* button = MakeButton("Gold");
    EXPECT_EQ(button->GetCurrentResourceFlowReason(), CurrencyFlowReason::RewardedAd);

    Tap();
    EXPECT_EQ(events, Strings{"request(true)"});
    EXPECT_EQ(ads.shows, std::vector<AdsPlace>{AdsPlace::CardUpgrade});
    EXPECT_FALSE(button->IsInteractable());
    Tap();  // ignored while the ad is open
    EXPECT_EQ(ads.shows.size(), 1u);

    ads.Close(false);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(false)", "ad(false)"}));
    EXPECT_EQ(ShowsToday(Kind::Gold), 0);

    // The second round also proves that an unrewarded close leaves the button ready for another
    // request.
    events.clear();
    Tap();
    ads.Close(true);
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(true)", "ad(true)"}));
    EXPECT_EQ(ShowsToday(Kind::Gold), 1);
}

TEST_F(VAdsButtonTest, AButtonStillLoadingAsksWithFalseAndTheServiceDecides) {
    struct Case {
        const char* name;
        bool serviceCanShow;
    };
    for (const Case& c : {Case{"refused", false}, Case{"shown after all", true}}) {
        SCOPED_TRACE(c.name);
        // Unavailable while the button is built, so the answer to its subscription is false. The
        // field is changed directly afterwards, which tells no subscriber.
        ads.available = false;
        VAdsButton* button = MakeButton("Gold");
        // The service can show by the time of the press, but never said so.
        ads.available = c.serviceCanShow;

        Tap();
        // The event carries what the button last heard, but the service is asked all the same. The
        // fake notes the request before it refuses, so there is one entry in both cases.
        EXPECT_EQ(events, Strings{"request(false)"});
        EXPECT_EQ(ads.shows.size(), 1u);
        // A refusal must not lock the button, since no close would ever come to unlock it.
        EXPECT_EQ(button->IsInteractable(), !c.serviceCanShow);
        World::StepFrames(3);
        EXPECT_EQ(events.size(), 1u);

        ads.Close(true);
        // Both rounds use the same object name and Tap finds the button by path, so the first
        // button has to be gone before the next is built.
        Object::DestroyImmediate(button->gameObject());
        events.clear();
        ads.shows.clear();
    }
}

TEST_F(VAdsButtonTest, AUsedUpLimitRaisesNothingAndSpendsNothing) {
    wallet.skipits = 1;
    // Three of three shows are used. A held token does not get round the limit, and not even
    // "request" is raised.
    ShowsToday(Kind::Gold) = 3;
    MakeButton("Gold");

    Tap();
    World::StepFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(wallet.skipits, 1);
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_EQ(ShowsToday(Kind::Gold), 3);
}

TEST_F(VAdsButtonTest, WithAdsOffARequestSucceedsAtOnceWithoutAnAdATokenOrACount) {
    wallet.skipits = 1;
    VAdsButton* button = MakeButton("Gold");
    button->SetAdsEnabled(false);

    Tap();
    // Unlike a spent token, the outcome needs no further frame here.
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(true)"}));
    World::StepFrames(3);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(wallet.skipits, 1);
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_EQ(ShowsToday(Kind::Gold), 0);

    wallet.skipits = 0;
    // Changing the fake's tokens notifies nobody, so the button has to be told to look again. With
    // ads off and no token left, neither of the two usual reasons applies.
    button->CheckAndUpdateButtonState();
    EXPECT_EQ(button->GetCurrentResourceFlowReason(), CurrencyFlowReason::Other);
}

TEST_F(VAdsButtonTest, ADelayedClickMakesOneRequestInRealTimeAfterTheFirstRelease) {
    MakeButton("Gold", R"(, "ClickDelayInS": 0.5)");
    // Stops game time, so the delay can only run out on real time.
    Time::SetTimeScale(0.0f);

    Tap();
    const float release = Time::realtimeSinceStartup();
    World::StepSeconds(0.2f);
    Tap();  // inside the delay: adds nothing
    EXPECT_TRUE(events.empty());

    World::StepSeconds(0.4f);
    ASSERT_EQ(events, Strings{"request(true)"});
    // The two waits add up to about 0.6 s after the first release. A delay restarted by the second
    // tap would end near 0.7 s, and the list would still be empty here.
    EXPECT_NEAR(eventTimes[0] - release, 0.5f, 0.02f);
    EXPECT_EQ(ads.shows.size(), 1u);
    ads.Close(true);
    World::StepSeconds(1.0f);
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(true)", "ad(true)"}));
}

TEST_F(VAdsButtonTest, FollowsTheAdsAvailabilityWhileEnabledAndReportsTheOfferOnEnable) {
    RecordingPublisherSdk sdk;
    // Installed before the button is built, because the offer is reported when the button is
    // enabled during its creation.
    PublisherSdk::SetInstance(&sdk);
    VAdsButton* button = MakeButton("Gold");
    EXPECT_EQ(ads.subscriberCount(AdsPlace::CardUpgrade), 1);
    EXPECT_EQ(std::count_if(sdk.calls.begin(), sdk.calls.end(),
                            [](const std::string& call) { return call.rfind("ReportRewardedOffer", 0) == 0; }),
              1);

    ads.SetAvailable(AdsPlace::CardUpgrade, false);
    Tap();
    EXPECT_EQ(events, Strings{"request(false)"});

    button->gameObject()->SetActive(false);
    EXPECT_EQ(ads.subscriberCount(AdsPlace::CardUpgrade), 0);
    // The recorder is a local of this test, so the global pointer must be cleared before it goes
    // out of scope.
    PublisherSdk::SetInstance(nullptr);
}

TEST_F(VAdsButtonTest, AnAdThatClosesWithinTheRequestLeavesTheButtonUsable) {
    // The close arrives before ShowRewarded returns. A lock applied after that return would never
    // be lifted, as no second close follows.
    ads.closeWithinCall = true;
    VAdsButton* button = MakeButton("Gold");

    Tap();
    EXPECT_EQ(events, (Strings{"request(true)", "outcome(false)", "ad(false)"}));
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(VAdsButtonTest, AButtonDestroyedWhileItsAdIsOpenIsNotCalledBack) {
    VAdsButton* button = MakeButton("Gold");
    Tap();
    Object::DestroyImmediate(button->gameObject());
    // The fake still holds the close handler, so the call does go out; a destroyed button must not
    // raise anything from it.
    ads.Close(true);
    EXPECT_EQ(events, Strings{"request(true)"});
}

TEST_F(VAdsButtonTest, AskingForTheClickListenersLogsAnErrorAndAnswersNull) {
    VAdsButton* button = MakeButton("None");
    ExpectErrorContaining("You can't subscribe here! Please use only AdsShowCallback() for this button!");
    // Here onClick is a function that returns a null pointer, so no listener can be attached
    // through it.
    EXPECT_EQ(button->onClick(), nullptr);
}

}  // namespace
