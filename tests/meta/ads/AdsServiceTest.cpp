/*
 * Drives the ads service through an SDK object whose switches the tests set and whose list of
 * calls they read back. Time moves when a test steps the World, so polls, delayed record commits
 * and locally granted rewards happen at known frames, while an SDK ad closes when a test calls
 * CloseRewarded. Outcomes are read from the handlers passed in, the list of granted rewards, the
 * log and the storages' save queue. That state outlives a single call, so tests clear the lists or
 * write out the queue just before the step they want to judge.
 */
#include "tests/support/LevelGame.h"
#include "tests/core/services/ads/AdsFixture.h"

#include "core/app/IGameService.h"
#include "core/app/TimesManager.h"
#include "core/events/VEvent.h"
#include "core/storage/GameStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "meta/economy/WalletService.h"

#include <engine/loop/World.h>

#include <gtest/gtest.h>

using namespace Vantu;
using AdsTesting::AdsServiceTest;
using AdsTesting::ReachabilityLog;

namespace {

/// Steps single frames until `done` holds; answers the frames run (or `limit` + 1).
template <class Predicate>
int StepUntil(Predicate done, int limit = 200) {
    // The condition is tested before the step, so 0 means it already held. With a limit of 5 there
    // are six tests and six steps, the state after the last step goes untested, and the answer is
    // 6, which an upper bound of 2 rejects.
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return frames;
        World::Step();
    }
    return limit + 1;
}

TEST_F(AdsServiceTest, AChangeIsReportedOnceAtTheNextPollAndRecordedATenthOfASecondLater) {
    sdk.rewardedAvailable = false;
    ReachabilityLog first;
    // The answer is the recorded reachability at the time of subscribing, here still false.
    EXPECT_FALSE(service->SubscribeOnAdsUpdateStatus(AdsPlace::GetPowerup, first.handler(1)));

    sdk.rewardedAvailable = true;
    World::StepSeconds(0.9f);
    EXPECT_TRUE(first.values.empty()) << "no poll before a second has passed";

    // Stopping on the very frame of the report makes it the zero point for the commit delay
    // measured below.
    StepUntil([&] { return !first.values.empty(); });
    EXPECT_EQ(first.values, std::vector<bool>{true});
    EXPECT_FALSE(service->RecordedReachability(AdsPlace::GetPowerup)) << "recorded only after the commit";
    // The two steps sit on either side of the tenth of a second: 0.05 s is too early, 0.05 + 0.07
    // = 0.12 s is past it.
    World::StepSeconds(0.05f);
    EXPECT_FALSE(service->RecordedReachability(AdsPlace::GetPowerup));
    World::StepSeconds(0.07f);
    EXPECT_TRUE(service->RecordedReachability(AdsPlace::GetPowerup));

    // Three more seconds cover several one-second polls, yet the log must still hold its single
    // entry.
    World::StepSeconds(3.0f);
    EXPECT_EQ(first.values, std::vector<bool>{true}) << "an unchanged availability is not reported again";

    // The newcomer is answered from the record, not from a fresh poll; the
    // poll its subscription restarts then reports the change to both.
    sdk.rewardedAvailable = false;
    ReachabilityLog second;
    // True although the SDK already says false: the record was committed as true above. No World
    // step follows before the logs are checked, so the restarted poll has to run inside the
    // subscribe call itself.
    EXPECT_TRUE(service->SubscribeOnAdsUpdateStatus(AdsPlace::GetPowerup, second.handler(2)));
    EXPECT_EQ(first.values, (std::vector<bool>{true, false}));
    EXPECT_EQ(second.values, std::vector<bool>{false});
}

TEST_F(AdsServiceTest, PlacesArePolledInFirstSubscriptionOrderAndStayPolledWithoutCallbacks) {
    sdk.rewardedAvailable = false;
    std::vector<std::string> order;
    // The token tells handlers apart, so the first and the third subscription differ although both
    // belong to the lobby coins.
    auto noting = [&order](const char* name, std::uintptr_t token) {
        return Handler<bool>::Closure(token, [&order, name](bool) { order.push_back(name); }, name);
    };
    const Handler<bool> coins = noting("coins", 1);
    service->SubscribeOnAdsUpdateStatus(AdsPlace::LobbyCoins, coins);
    service->SubscribeOnAdsUpdateStatus(AdsPlace::CardUpgrade, noting("upgrade", 2));
    // Removing the last callback must not remove the place. If it did, the new subscription below
    // would put the coins behind the card upgrade and the expected order would turn round.
    service->UnSubscribeOnAdsUpdateStatus(AdsPlace::LobbyCoins, coins);
    service->SubscribeOnAdsUpdateStatus(AdsPlace::LobbyCoins, noting("coins again", 3));

    sdk.rewardedAvailable = true;
    // Long enough for one poll after a second and the commit a tenth later, 1.1 s in all, so both
    // the callbacks and the record can be checked.
    World::StepSeconds(1.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"coins again", "upgrade"}));
    EXPECT_TRUE(service->RecordedReachability(AdsPlace::LobbyCoins));
    EXPECT_FALSE(service->RecordedReachability(AdsPlace::RvPvpTickets)) << "never subscribed";
}

TEST_F(AdsServiceTest, InDebugModeEveryPlaceIsUnavailableYetARewardIsGrantedAfterTwoFrames) {
    Debug::SetDebugMode(true);
    ReachabilityLog reachability;
    EXPECT_FALSE(service->SubscribeOnAdsUpdateStatus(AdsPlace::ChestSpeedUp, reachability.handler(1)));
    // Time for two polls. Reachability stays false throughout, and an unchanged value is not
    // reported.
    World::StepSeconds(2.5f);
    EXPECT_TRUE(reachability.values.empty());

    std::vector<bool> closes;
    // Showing is accepted although the subscription has just answered that the place is
    // unavailable: in debug mode the two answers are independent.
    ASSERT_TRUE(service->ShowRewarded(AdsPlace::ChestSpeedUp,
                                      Handler<bool>::Closure(7, [&](bool r) { closes.push_back(r); }, "close")));
    World::Step();
    EXPECT_TRUE(closes.empty()) << "not within the first frame";
    // The limit of 5 leaves room to tell a late close from a missing one: a reward that does not
    // come gives 6 and fails the bound.
    EXPECT_LE(StepUntil([&] { return !closes.empty(); }, 5), 2);
    EXPECT_EQ(closes, std::vector<bool>{true});
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].place, AdsPlace::ChestSpeedUp);
    EXPECT_TRUE(CallsStartingWith("ShowRewarded").empty()) << "the SDK is never asked in debug mode";
    EXPECT_TRUE(log().Contains("<b><color=#aaff00>Ads:</color></b> Show rewarded ad_rewarded_chest_speed_up"));
    EXPECT_TRUE(log().Contains("<b><color=#aaff00>Ads:</color></b> Rewarded Closed True"));
}

TEST_F(AdsServiceTest, TheSdksCloseDecidesTheReward) {
    std::vector<bool> closes;
    const Handler<bool> close = Handler<bool>::Closure(7, [&](bool r) { closes.push_back(r); }, "close");

    ASSERT_TRUE(service->ShowRewarded(AdsPlace::GetPowerup, close));
    EXPECT_EQ(CallsStartingWith("ShowRewarded"), std::vector<std::string>{"ShowRewarded ad_rewarded_get_powerup"});
    // Empties the save queue after the ad has started, so that the check below sees just what the
    // close itself queues. The skipped ad queues nothing, which leaves the queue clear for the
    // second half too.
    Storages::WriteSaveQueue();
    sdk.CloseRewarded(false);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(rewarded.empty()) << "a skipped ad earns nothing";
    EXPECT_FALSE(Storages::IsQueued<GameStorage>());

    ASSERT_TRUE(service->ShowRewarded(AdsPlace::GetPowerup, close));
    sdk.CloseRewarded(true);
    // The close handler hears both outcomes, while the reward list grows for the completed ad
    // alone.
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].place, AdsPlace::GetPowerup);
    EXPECT_FALSE(rewarded[0].multiply);
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());
}

TEST_F(AdsServiceTest, ARewardedAdThatCannotShowAnswersFalseAndNeverCallsBack) {
    struct Case {
        const char* name;
        bool initialized, available, disableAdsRequest, shown;
    };
    // The last two rows differ in whether the SDK has started: disabling requests makes up for an
    // ad that is not ready, but not for an SDK that is not running.
    for (const Case& c : {Case{"no ad ready", true, false, false, false},
                          Case{"SDK not started", false, true, false, false},
                          Case{"requests disabled, SDK not started", false, true, true, false},
                          Case{"requests disabled", true, false, true, true}}) {
        SCOPED_TRACE(c.name);
        sdk.initialized = c.initialized;
        sdk.rewardedAvailable = c.available;
        gameConfig.DisableAdsRequest = c.disableAdsRequest;
        sdk.calls.clear();
        rewarded.clear();
        int calls = 0;
        const bool shown =
            service->ShowRewarded(AdsPlace::LobbyCards, Handler<bool>::Closure(7, [&](bool) { ++calls; }, "close"));
        // A local grant arrives some frames after the call, so it needs time to land while `calls`
        // is still in scope. For the refused cases the same frames would expose a late callback.
        World::StepFrames(5);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(calls, c.shown ? 1 : 0);
        EXPECT_EQ(rewarded.size(), c.shown ? 1u : 0u);
        EXPECT_TRUE(CallsStartingWith("ShowRewarded").empty()) << "a disabled request is granted locally";
    }
    EXPECT_FALSE(log().Contains("Ads:")) << "the service is silent outside debug mode";
}

TEST_F(AdsServiceTest, AMultiplyRewardKeepsTheCoinsOfBeforeTheAd) {
    auto* wallet = GameObject::Create("WalletService")->AddComponent<WalletService>();
    Services::Provide<IWalletService>(wallet);
    wallet->InLevelRewards()[RewardType::Coins] = 40;

    ASSERT_TRUE(service->ShowRewarded(AdsPlace::MultiplyCoins, Handler<bool>::Closure(7, [](bool) {}, "close")));
    // The wallet changes while the ad is open. The reward must carry the 40 read when the ad was
    // shown, not the 100 present at its close.
    wallet->InLevelRewards()[RewardType::Coins] = 100;
    sdk.CloseRewarded(true);

    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_TRUE(rewarded[0].multiply);
    EXPECT_EQ(rewarded[0].countBeforeReward, 40);

    // The service is withdrawn before its object is destroyed, so that the ad shown next finds no
    // wallet rather than a dead one.
    Services::Provide<IWalletService>(nullptr);
    Object::DestroyImmediate(wallet->gameObject());
    ASSERT_TRUE(service->ShowRewarded(AdsPlace::MultiplyCoins, Handler<bool>::Closure(7, [](bool) {}, "close")));
    sdk.CloseRewarded(true);
    EXPECT_EQ(rewarded.back().countBeforeReward, 0) << "no wallet, no coins";
}

TEST_F(AdsServiceTest, InterstitialsFollowThePlacementRuleTheLevelAndThePurchases) {
    TestSupport::LevelGame game{1};
    Services::Provide<IGameService>(&game);
    // One day in seconds. The purchase below is dated 60 seconds back, well inside it, and a
    // purchase time of 0 stands for none.
    purchasesConfig.NoAdsDuration = 86400;
    struct Case {
        const char* name;
        int rule, level;
        bool noAdsBought, debug;
        bool afterVictory, afterBuilding;
    };
    // The SDK's record says FirstInterLevel 8 until the publisher changes it.
    for (const Case& c : {Case{"rule 1", 1, 20, false, false, false, true},
                          Case{"rule 0", 0, 20, false, false, true, false},
                          Case{"any rule but 1", 3, 20, false, false, true, false},
                          Case{"at the first level", 0, 8, false, false, false, false},
                          Case{"just above it", 0, 9, false, false, true, false},
                          Case{"no-ads bought", 0, 20, true, false, false, false},
                          Case{"debug mode", 1, 20, false, true, false, false}}) {
        SCOPED_TRACE(c.name);
        sdk.config.InterstitialPlace = c.rule;
        game.level = c.level;
        ShopStorage::Data().NoAdsPurchaseTime = c.noAdsBought ? Managers::TimesManager::TotalSecondsNow() - 60 : 0;
        Debug::SetDebugMode(c.debug);

        sdk.calls.clear();
        service->ShowAfterVictoryIntersitial();
        EXPECT_EQ(CallsStartingWith("ShowInterstitial").size(), c.afterVictory ? 1u : 0u) << "after victory";
        sdk.calls.clear();
        service->ShowAfterBuildingIntersitial();
        EXPECT_EQ(CallsStartingWith("ShowInterstitial").size(), c.afterBuilding ? 1u : 0u) << "after building";
        if (c.afterBuilding) {
            EXPECT_EQ(sdk.calls.back(), "ShowInterstitial ad_interstitial_nextLevel 0");
        }
    }
}

TEST_F(AdsServiceTest, TheBannerShowsOnlyOutsideDebugModeAndEitherWayOnlyOnceTheSdkRuns) {
    struct Case {
        const char* name;
        bool initialized, debug;
        std::vector<std::string> calls;
    };
    // The whole call list is compared, so an extra or reordered call fails too. Hiding still
    // reaches the SDK in debug mode, which lets a banner shown earlier be taken down.
    for (const Case& c : {Case{"running", true, false, {"ShowBanner", "HideBanner"}},
                          Case{"debug mode", true, true, {"HideBanner"}},
                          Case{"SDK not started", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        sdk.initialized = c.initialized;
        Debug::SetDebugMode(c.debug);
        sdk.calls.clear();
        service->ShowBanner();
        service->HideBanner();
        EXPECT_EQ(sdk.calls, c.calls);
    }
}

TEST_F(AdsServiceTest, InDebugModeTheInterstitialTriesAreLoggedWithTheRulesAnswer) {
    Debug::SetDebugMode(true);
    sdk.config.InterstitialPlace = 1;
    service->ShowAfterVictoryIntersitial();
    service->ShowAfterBuildingIntersitial();
    // The logged answer is the placement rule's alone: rule 1 gives True after building although
    // debug mode then shows nothing.
    EXPECT_TRUE(log().Contains("<b><color=#aaff00>Ads:</color></b> Trying show victory inter = False"));
    EXPECT_TRUE(log().Contains("<b><color=#aaff00>Ads:</color></b> Trying show build end inter = True"));
    EXPECT_FALSE(log().Contains("Show interstitial")) << "debug mode never shows one";
}

TEST_F(AdsServiceTest, TheDailyCountersAreResetOnANewDayAndWhenTheirNumberIsWrong) {
    // Six counters where seven are expected: a single frame must replace them with seven zeros and
    // queue the save.
    GameStorage::Data().RewardShowsCounts = {1, 2, 3, 4, 5, 6};
    World::Step();
    EXPECT_EQ(GameStorage::Data().RewardShowsCounts, std::vector<int>(7, 0));
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());

    GameStorage::Data().RewardShowsCounts = {1, 2, 3, 4, 5, 6, 7};
    // A list of the right length is left alone, whatever its values, so the check made while
    // frames run does not wipe the day's counts.
    World::StepFrames(3);
    EXPECT_EQ(GameStorage::Data().RewardShowsCounts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    // The reset above left the storage queued. Writing it out first ties the last check to the day
    // change, whose handler acts within Raise, as no frame is stepped.
    Storages::WriteSaveQueue();
    Raise(GameEvents::OnDayChanged);
    EXPECT_EQ(GameStorage::Data().RewardShowsCounts, std::vector<int>(7, 0));
    EXPECT_TRUE(Storages::IsQueued<GameStorage>());
}

TEST_F(AdsServiceTest, LookupsOfPlacesAndLimits) {
    EXPECT_EQ(service->GetAdsPlaceId(AdsPlace::None), "");
    EXPECT_EQ(service->GetAdsPlaceId(AdsPlace::InventoryCoins), "ad_rewarded_inventory_coins");
    EXPECT_EQ(service->GetAdsPlaceId(AdsPlace::SaveWinStreak), "ad_rewarded_get_save_win_streak");
    EXPECT_EQ(service->GetAdsPlaceId(AdsPlace::RvPvpTickets), "ad_rewarded_rv_pvp_tickets");
    EXPECT_EQ(service->GetAdsPlaceId(static_cast<AdsPlace>(99)), "") << "a number typed into a template by hand";
    EXPECT_EQ(AdsService::RewardPlaces().size(), 18u);

    EXPECT_EQ(service->GetWalletAdsPlace(WalletType::Stars), AdsPlace::None);
    EXPECT_EQ(service->GetWalletAdsPlace(WalletType::Gems), AdsPlace::InventoryCoins);

    // Two entries of one type with different counts show which one wins: the answer is 3, not 9.
    adsConfig.RvLimitDatas = {{AdsConfig::RvLimitType::Cards, 3}, {AdsConfig::RvLimitType::Cards, 9}};
    EXPECT_EQ(service->GetRvLimitData(AdsConfig::RvLimitType::Cards).RvCount, 3) << "the first entry of the type";
    // With no entry for the type the lookup answers an empty record, so a caller can read a count
    // of 0 without a null check.
    const AdsConfig::RvLimitData missing = service->GetRvLimitData(AdsConfig::RvLimitType::Gold);
    EXPECT_EQ(missing.RvLimitType, AdsConfig::RvLimitType::None);
    EXPECT_EQ(missing.RvCount, 0);
}

}  // namespace
