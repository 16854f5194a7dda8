#pragma once
#include "core/services/ads/IAdsService.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Delegate.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantu {

/// The services scene's advertisements: rewarded ads per place through the
/// publisher SDK, with availability polled once a second for every place
/// anyone subscribed to; interstitials by the remote placement rule; the
/// banner; and the daily rewarded-show counters of the game save.
///
/// In debug mode nothing reaches the SDK: every place reports `_mockHaveAds`
/// and a rewarded ad is granted after about two frames.
class AdsService : public Behaviour, public IAdsService {
public:
    using AdsPlace = Vantu::AdsPlace;

    /// Real-time seconds between two availability polls.
    static constexpr float CheckAdsReachabilityTime = 1.0f;
    /// Real-time seconds before a changed availability is recorded.
    static constexpr float ReachabilityCommitTime = 0.1f;
    static constexpr const char* START_INTERSTITIAL_ID = "ad_interstitial_nextLevel";
    static constexpr const char* LOG_PREFIX = "<b><color=#aaff00>Ads:</color></b> ";

    /// The service once created; null before.
    static IAdsService* Instance();
    /// The placement name of every rewarded place.
    static const std::map<AdsPlace, std::string>& RewardPlaces();

    AdsPlace GetWalletAdsPlace(WalletType walletType) override;
    bool SubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) override;
    void UnSubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    std::string GetAdsPlaceId(AdsPlace place) override;
    bool ShowRewarded(AdsPlace place, const Handler<bool>& onCloseCallback) override;
    int64_t GetRewardedCooldown() override;
    AdsConfig::RvLimitData GetRvLimitData(AdsConfig::RvLimitType rvLimitType) override;
    void ShowAfterVictoryIntersitial() override;
    void ShowAfterBuildingIntersitial() override;

    /// The availability last recorded for the place, which a new subscriber
    /// receives; false for a place nobody subscribed to.
    bool RecordedReachability(AdsPlace place) const;

    const char* TypeName() const override { return "AdsService"; }
    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsRewardedAvailable(AdsPlace place) const;
    /// The place's callback list, null before its first subscription. Stays
    /// valid while other places subscribe (a deque keeps its elements in place).
    Delegate<bool>* CallbacksOf(AdsPlace place);
    void RestartReachabilityCheck();
    Routine CheckAdsReachability();
    Routine CommitReachability(AdsPlace place, bool reachable);
    Routine MockRewarded(std::function<void(bool)> onClose);

    /// The remote placement rule: 1 means after castle building.
    static int InterstitialRule();
    static bool CanShowInterstitial();
    static void ShowInterstitial();

    void OnDayChanged();
    /// Resets the counters when their number is not the number of limit groups.
    static void CheckShowCounters();

    static void Log(std::string_view message);

    /// The availability every place reports in debug mode.
    bool _mockHaveAds = false;
    RoutineHandle _checkAdsReachability;
    /// Both in first-subscription order, which is the polling order.
    /// A deque: a callback may subscribe another place while the list is walked.
    std::deque<std::pair<AdsPlace, Delegate<bool>>> _adsReachabilityCallbacks;
    std::deque<std::pair<AdsPlace, bool>> _currentAdsReachabilityStates;
};

}  // namespace Vantu
