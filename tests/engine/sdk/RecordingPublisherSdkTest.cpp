/*
 * Checks the fake SDK that other tests use in place of a real one. It writes each request as a
 * line of text into one list, answers queries from public fields that the test sets, and holds a
 * shown ad open until the test closes it by hand. No frames or files are involved.
 */
#include <engine/sdk/RecordingPublisherSdk.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RecordingPublisherSdk, RecordsAdsAndReportsAsText) {
    RecordingPublisherSdk sdk;
    sdk.ShowRewarded("ad_rewarded_x", [](bool) {});
    sdk.ShowInterstitial("ad_interstitial_nextLevel", {}, 0);
    sdk.ShowBanner();
    sdk.HideBanner();
    sdk.ReportEvent("Ads", "Rewarded_Offer", "ad_rewarded_x");
    sdk.ReportRewardedOffer("ad_rewarded_x");
    // A line is the method name followed by its arguments, separated by spaces, in call order.
    // Callbacks leave no trace in the text.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{
                             "ShowRewarded ad_rewarded_x",
                             "ShowInterstitial ad_interstitial_nextLevel 0",
                             "ShowBanner",
                             "HideBanner",
                             "ReportEvent Ads Rewarded_Offer ad_rewarded_x",
                             "ReportRewardedOffer ad_rewarded_x",
                         }));
}

TEST(RecordingPublisherSdk, APlacementsOwnAvailabilityOverridesTheGeneralOne) {
    RecordingPublisherSdk sdk;
    EXPECT_TRUE(sdk.IsRewardedAvailable("any"));
    sdk.rewardedAvailable = false;
    // An entry for a placement wins in both directions: true while the general flag is false, and
    // false while it is true. Placements without an entry follow the general flag.
    sdk.rewardedAvailableByPlacement["ad_rewarded_x"] = true;
    sdk.rewardedAvailableByPlacement["ad_rewarded_y"] = false;
    EXPECT_FALSE(sdk.IsRewardedAvailable("any"));
    EXPECT_TRUE(sdk.IsRewardedAvailable("ad_rewarded_x"));
    sdk.rewardedAvailable = true;
    EXPECT_FALSE(sdk.IsRewardedAvailable("ad_rewarded_y"));
}

TEST(RecordingPublisherSdk, ClosingRunsTheOpenAdsCallbackOnce) {
    RecordingPublisherSdk sdk;
    std::vector<std::string> closes;
    sdk.CloseRewarded(true);  // nothing open: nothing happens
    // The fake has to let go of the first callback before running it. Clearing it afterwards would
    // wipe out the second ad, which the callback has just opened.
    sdk.ShowRewarded("first", [&](bool rewarded) {
        closes.push_back(rewarded ? "first rewarded" : "first closed");
        // A callback that shows the next ad leaves that one open.
        sdk.ShowRewarded("second", [&](bool r) { closes.push_back(r ? "second rewarded" : "second closed"); });
    });
    EXPECT_TRUE(sdk.rewardedOpen());
    EXPECT_TRUE(closes.empty());

    // Runs the first callback with false, and that opens the second ad, so an ad is still open
    // afterwards.
    sdk.CloseRewarded(false);
    EXPECT_TRUE(sdk.rewardedOpen());
    sdk.CloseRewarded(true);
    EXPECT_FALSE(sdk.rewardedOpen());
    // Nothing is open any more, so this must add no third entry to closes.
    sdk.CloseRewarded(true);
    EXPECT_EQ(closes, (std::vector<std::string>{"first closed", "second rewarded"}));

    int interstitialCloses = 0;
    sdk.ShowInterstitial("ad_interstitial_nextLevel", [&] { ++interstitialCloses; }, 3);
    sdk.CloseInterstitial();
    // The first close used up the callback; a second one must leave the count at 1.
    sdk.CloseInterstitial();
    EXPECT_EQ(interstitialCloses, 1);
    sdk.ShowInterstitial("ad_interstitial_nextLevel", {}, 3);
    sdk.CloseInterstitial();  // an empty callback is allowed
}

TEST(RecordingPublisherSdk, RecordsTheAccountRequestsAndAnswersWhatTheTestSet) {
    RecordingPublisherSdk sdk;
    // Until a test sets a value, the consent answer is unknown, which isn't the same as false.
    EXPECT_EQ(sdk.ConsentRulesApply(), std::nullopt);
    EXPECT_EQ(sdk.BuildVersion(), "1.0.0");
    sdk.consentRulesApply = true;
    sdk.buildVersion = "2.3.4";
    EXPECT_EQ(sdk.ConsentRulesApply(), std::optional<bool>(true));
    EXPECT_EQ(sdk.BuildVersion(), "2.3.4");

    sdk.RevokeConsent();
    sdk.OpenSupportPage("id: 42");
    // Ratings are recorded as given, including 0.
    sdk.ShowRateAppPrompt(0);
    sdk.ShowRateAppPrompt(5);
    // The earlier ConsentRulesApply and BuildVersion queries are absent: they are answered without
    // being recorded.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"RevokeConsent", "OpenSupportPage id: 42", "ShowRateAppPrompt 0",
                                                   "ShowRateAppPrompt 5"}));
}

}  // namespace
