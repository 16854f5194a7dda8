/*
 * Steps a LocalPublisherSdk through world frames and checks when its ad callbacks run, with what
 * value, and what it logs or appends to its analytics file. The fixture supplies a private save
 * folder and an SDK that is ready at once. A test shows an ad, steps the world and compares the
 * frame numbers that its callback noted, so timing is checked to the exact frame. Callbacks wait
 * for the world: a step is what closes an ad, and a reset drops the pending ones.
 */
#include <engine/core/LogCapture.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/sdk/LocalPublisherSdk.h>

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class LocalPublisherAdsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id together keep tests that run at the same time in
        // separate folders.
        saves = std::filesystem::temp_directory_path() /
                ("vantu-ads-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A run that ended early may have left a folder under the same name; old analytics lines
        // in it would break the exact text comparison.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        FileSystem::SetPersistentDataPath(saves.string());
        // Zero frames means that Initialize itself leaves the SDK ready, so the tests can count ad
        // frames from frame 0.
        sdk.SetReadyAfterFrames(0);
        sdk.Initialize();
    }
    void TearDown() override {
        WorldTest::TearDown();
        std::filesystem::remove_all(saves);
    }
    // Returns the whole file as text. A file that can't be opened gives an empty string, not a
    // failure.
    std::string Analytics() const {
        std::ifstream in(saves / LocalPublisherSdk::ANALYTICS_FILE);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path saves;
    LocalPublisherSdk sdk;
};

/// The frames at which a callback ran, and with what.
struct Closes {
    // Both kinds of callback append here, while the rewarded list grows only through Rewarded().
    // The callbacks capture this, so a Closes has to stay in place until its ads have closed or
    // been dropped.
    std::vector<int> frames;
    std::vector<bool> rewarded;
    std::function<void(bool)> Rewarded() {
        return [this](bool value) {
            frames.push_back(Time::frameCount());
            rewarded.push_back(value);
        };
    }
    std::function<void()> Plain() {
        return [this] { frames.push_back(Time::frameCount()); };
    }
};

TEST_F(LocalPublisherAdsTest, RewardedAdsEndWithTheSetOutcomeAfterTheirFrames) {
    using Outcome = LocalPublisherSdk::AdOutcome;
    struct Case {
        Outcome outcome;
        int durationFrames;
        bool available;
        bool rewarded;
        int closesAfterFrames;
        const char* logged;
    };
    // The last row keeps a duration of 3 but closes after 1 frame: an unavailable ad doesn't use
    // its duration. ClosedEarly takes the full duration and differs from Watched only in the value
    // passed.
    const Case cases[] = {
        {Outcome::Watched, 3, true, true, 3, "Rewarded shown: ad_rewarded_x"},
        {Outcome::Watched, 5, true, true, 5, "Rewarded shown: ad_rewarded_x"},
        {Outcome::ClosedEarly, 3, true, false, 3, "Rewarded shown: ad_rewarded_x"},
        {Outcome::Unavailable, 3, false, false, 1, "Rewarded unavailable: ad_rewarded_x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged + std::string(" after ") + std::to_string(c.closesAfterFrames));
        LogCapture log;
        sdk.SetAdOutcome(c.outcome);
        sdk.SetAdDurationFrames(c.durationFrames);
        EXPECT_EQ(sdk.IsRewardedAvailable("ad_rewarded_x"), c.available);

        Closes closes;
        // The world isn't reset between rows, so the expected frame is relative. The first row
        // shows at frame 0 and steps 3 + 4 = 7 frames; the second then shows at 7 and closes at 7
        // + 5 = 12.
        const int shownAt = Time::frameCount();
        sdk.ShowRewarded("ad_rewarded_x", closes.Rewarded());
        EXPECT_TRUE(closes.frames.empty()) << "never inside the Show call";
        EXPECT_TRUE(log.Contains(c.logged));
        // The four extra frames would expose a callback that ran late or a second time, and they
        // finish the ad before closes goes out of scope.
        World::StepFrames(c.closesAfterFrames + 4);

        // This has to stop the test on failure, because the next lines index element 0.
        ASSERT_EQ(closes.frames.size(), 1u);
        EXPECT_EQ(closes.frames[0], shownAt + c.closesAfterFrames);
        EXPECT_EQ(closes.rewarded[0], c.rewarded);
        EXPECT_TRUE(log.errors().empty());
    }
}

TEST_F(LocalPublisherAdsTest, BeforeInitialisationNoAdIsAvailableAndBothKindsCloseTheNextFrame) {
    // The fixture's SDK is already initialised, so this case needs one on which Initialize was
    // never called.
    LocalPublisherSdk fresh;
    EXPECT_FALSE(fresh.IsRewardedAvailable("ad_rewarded_x"));
    Closes rewarded;
    Closes interstitial;
    fresh.ShowRewarded("ad_rewarded_x", rewarded.Rewarded());
    // The countdown of 2 is skipped as well: the callback is expected in frame 1, just like the
    // rewarded one.
    fresh.ShowInterstitial("ad_interstitial_nextLevel", interstitial.Plain(), 2);
    World::Step();
    EXPECT_EQ(rewarded.frames, std::vector<int>{1});
    EXPECT_EQ(rewarded.rewarded, std::vector<bool>{false});
    EXPECT_EQ(interstitial.frames, std::vector<int>{1});
}

TEST_F(LocalPublisherAdsTest, AnInterstitialClosesAfterItsCountdownAndThenItsFrames) {
    // 0.25 has an exact binary form, so four frames add up to exactly 1 second and no rounding can
    // move the end of the countdown by a frame.
    World::SetFixedFrameDelta(0.25f);
    Closes closes;
    sdk.ShowInterstitial("ad_interstitial_nextLevel", closes.Plain(), 1);
    sdk.ShowInterstitial("ad_interstitial_nextLevel", {}, 0);  // an empty callback is allowed
    // Frame 6 is the last one before the expected close, so this check catches a callback that
    // comes one frame early.
    World::StepFrames(6);
    EXPECT_TRUE(closes.frames.empty());
    World::StepFrames(3);
    // The countdown ends in frame 4 (1 s at 0.25 s a frame); three frames later it closes.
    EXPECT_EQ(closes.frames, std::vector<int>{7});

    sdk.SetAdOutcome(LocalPublisherSdk::AdOutcome::Unavailable);
    // Nine frames have passed. The unavailable ad closes in the next one, frame 10, without
    // waiting for its 5 second countdown.
    sdk.ShowInterstitial("ad_interstitial_nextLevel", closes.Plain(), 5);
    World::Step();
    EXPECT_EQ(closes.frames, (std::vector<int>{7, 10}));
}

TEST_F(LocalPublisherAdsTest, ACallbackMayShowTheNextAdWhichClosesInALaterFrame) {
    std::vector<int> frames;
    // The second ad is added while the SDK is running the first one's callback, so its pending
    // list must allow that. Shown in frame 3 with the same three-frame duration, it closes in
    // frame 6.
    sdk.ShowRewarded("first", [&](bool) {
        frames.push_back(Time::frameCount());
        sdk.ShowRewarded("second", [&](bool rewarded) {
            EXPECT_TRUE(rewarded);
            frames.push_back(Time::frameCount());
        });
    });
    World::StepFrames(10);
    EXPECT_EQ(frames, (std::vector<int>{3, 6}));
    EXPECT_EQ(sdk.pendingCallbacks(), 0);
}

TEST_F(LocalPublisherAdsTest, AWorldResetDropsTheCallbacksStillPending) {
    int closes = 0;
    sdk.ShowRewarded("ad_rewarded_x", [&](bool) { ++closes; });
    // One frame is fewer than the ad's three, so its callback is still pending when the world is
    // reset.
    World::Step();
    World::Reset();
    EXPECT_EQ(sdk.pendingCallbacks(), 0);
    // Five frames would be enough for the dropped ad to close if the reset had left it in place.
    World::StepFrames(5);
    EXPECT_EQ(closes, 0);

    // The SDK still works in the new world.
    sdk.ShowRewarded("ad_rewarded_x", [&](bool) { ++closes; });
    World::StepFrames(3);
    EXPECT_EQ(closes, 1);
}

TEST_F(LocalPublisherAdsTest, ReportsAreAppendedAsOneJsonLineEach) {
    // The earlier line must survive, which shows that reports are appended and don't truncate the
    // file. The temporary stream closes at the end of this statement, so the line is written
    // before the SDK opens the file.
    std::ofstream(saves / LocalPublisherSdk::ANALYTICS_FILE) << R"({"event":"earlier"})" << "\n";
    sdk.ReportEvent("Ads", "Rewarded_Offer", "ad_rewarded_x");
    sdk.ReportRewardedOffer("ad_rewarded_x");
    sdk.ReportEvent("Shop", "Buy \"gold\"", "");
    // Keys come out in alphabetical order, not in argument order. An empty label is still written,
    // and the quotes inside a name are escaped so that each report stays valid JSON on one line.
    EXPECT_EQ(Analytics(),
              "{\"event\":\"earlier\"}\n"
              "{\"category\":\"Ads\",\"event\":\"custom\",\"label\":\"ad_rewarded_x\",\"name\":\"Rewarded_Offer\"}\n"
              "{\"event\":\"rewarded_offer\",\"placement\":\"ad_rewarded_x\"}\n"
              "{\"category\":\"Shop\",\"event\":\"custom\",\"label\":\"\",\"name\":\"Buy \\\"gold\\\"\"}\n");
}

// The flag changes within the call; unlike the ads, the banner needs no world step.
TEST_F(LocalPublisherAdsTest, TheBannerFlagFollowsShowAndHide) {
    LogCapture log;
    EXPECT_FALSE(sdk.bannerVisible());
    sdk.ShowBanner();
    EXPECT_TRUE(sdk.bannerVisible());
    sdk.HideBanner();
    EXPECT_FALSE(sdk.bannerVisible());
    EXPECT_TRUE(log.Contains("Banner shown"));
    EXPECT_TRUE(log.Contains("Banner hidden"));
}

TEST(LocalPublisherAdOutcome, ParsesTheCommandLineWords) {
    using Outcome = LocalPublisherSdk::AdOutcome;
    // Starting from Watched and parsing "closed" first shows that a successful parse really writes
    // the outcome.
    Outcome outcome = Outcome::Watched;
    EXPECT_TRUE(LocalPublisherSdk::ParseAdOutcome("closed", outcome));
    EXPECT_EQ(outcome, Outcome::ClosedEarly);
    EXPECT_TRUE(LocalPublisherSdk::ParseAdOutcome("unavailable", outcome));
    EXPECT_EQ(outcome, Outcome::Unavailable);
    EXPECT_TRUE(LocalPublisherSdk::ParseAdOutcome("watched", outcome));
    EXPECT_EQ(outcome, Outcome::Watched);
    // Words match by exact case. A refused word returns false and leaves the outcome at its last
    // value.
    EXPECT_FALSE(LocalPublisherSdk::ParseAdOutcome("Watched", outcome));
    EXPECT_FALSE(LocalPublisherSdk::ParseAdOutcome("", outcome));
    EXPECT_EQ(outcome, Outcome::Watched);
}

}  // namespace
