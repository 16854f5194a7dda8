/*
 * Checks that a rewarded offer reaches the publisher SDK once per placement and run, with a
 * recording SDK standing in as the instance. The recorder keeps its calls as text, so the test
 * compares content and order: two calls per placement, the event first. Resetting the world starts
 * the next run.
 */
#include "core/managers/Analytics.h"

#include "tests/support/WorldTest.h"

#include <engine/loop/World.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/sdk/RecordingPublisherSdk.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantu;

namespace {

using AnalyticsTest = WorldTest;

TEST_F(AnalyticsTest, ARewardedOfferIsReportedOncePerRunForEachPlacement) {
    RecordingPublisherSdk sdk;
    PublisherSdk::SetInstance(&sdk);
    Analytics::Track().TrackRewardedOffer(AdsPlace::GetPowerup);
    Analytics::Track().TrackRewardedOffer(AdsPlace::GetPowerup);
    Analytics::Track().TrackRewardedOffer(AdsPlace::LobbyCoins);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{
                             "ReportEvent Ads Rewarded_Offer ad_rewarded_get_powerup",
                             "ReportRewardedOffer ad_rewarded_get_powerup",
                             "ReportEvent Ads Rewarded_Offer ad_rewarded_lobby_coins",
                             "ReportRewardedOffer ad_rewarded_lobby_coins",
                         }));

    // A new run (a reset world) reports again.
    World::Reset();
    // The recorder is a local that outlives the reset, so its four entries from the first run must
    // go before the two of the second are counted.
    sdk.calls.clear();
    PublisherSdk::SetInstance(&sdk);
    Analytics::Track().TrackRewardedOffer(AdsPlace::GetPowerup);
    EXPECT_EQ(sdk.calls.size(), 2u);
}

}  // namespace
