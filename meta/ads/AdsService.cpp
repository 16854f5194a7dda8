/*
 * Decides when rewarded and interstitial ads may show, passes them and the banner to the publisher
 * SDK, and tells subscribers when a place's availability changes. Availability is polled by one
 * routine that compares the live answer with a recorded state, calls the place's callbacks on a
 * difference and records the new state after a delay. Rewarded ads end in a close wrapper that
 * informs the caller, raises the reward event and saves the storage. In debug mode, or with ad
 * requests disabled, a mock routine stands in for the rewarded ad.
 */
#include "meta/ads/AdsService.h"

#include "core/app/PlayerLevel.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/app/WaitForUpdates.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/NuboRemoteVariables.h"
#include "core/events/GameEvents.h"
#include "core/events/VEvent.h"
#include "core/services/ads/AdsCallback.h"
#include "core/services/ads/RewardPlaces.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "core/managers/PurchasesManager.h"

#include <engine/core/StaticSlot.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/text/Format.h>

#include <memory>

namespace Vantu {
namespace {

StaticSlot<AdsService*> g_instance("AdsService", nullptr);

using RemoteIntValue = Remote::RemoteVariables::RemoteIntValue;

bool DisableAdsRequest() {
    const auto* config = Configs::Get<::GameConfig>();
    // A missing config counts as requests not being disabled.
    return config != nullptr && config->DisableAdsRequest;
}

/// A remote integer; without the remote service (tests, early start-up) the
/// SDK's record is read directly, which is what the service's reader does.
int RemoteInt(RemoteIntValue key, int fallback) {
    IRemoteService* remote = Services::Remote();
    if (Remote::RemoteVariables* variables = remote != nullptr ? remote->RemoteVariables() : nullptr) {
        return variables->GetIntValue(key, fallback);
    }
    Remote::NuboRemoteVariables sdkValues;
    return sdkValues.GetIntValue(key, fallback);
}

}  // namespace

VANTU_DEFINE_FIELDS(AdsService, Behaviour, _mockHaveAds)

IAdsService* AdsService::Instance() { return *g_instance; }

const std::map<AdsPlace, std::string>& AdsService::RewardPlaces() {
    static const std::map<AdsPlace, std::string> places = [] {
        std::map<AdsPlace, std::string> map;
        // Index 0 is left out of the map. Each other index is cast straight to AdsPlace, so the
        // order of REWARD_PLACE_IDS must match the enum's values.
        for (std::size_t i = 1; i < REWARD_PLACE_IDS.size(); ++i) {
            map.emplace(static_cast<AdsPlace>(i), std::string(REWARD_PLACE_IDS[i]));
        }
        return map;
    }();
    return places;
}

void AdsService::Awake() {
    g_instance = this;
    GameEvents::OnDayChanged = GameEvents::OnDayChanged + HANDLER(this, AdsService::OnDayChanged);
}

void AdsService::OnDestroy() {
    GameEvents::OnDayChanged = GameEvents::OnDayChanged - HANDLER(this, AdsService::OnDayChanged);
    // Cleared only while the slot still points here, so a newer instance that has taken it over
    // stays registered.
    if (*g_instance == this) g_instance = nullptr;
}

void AdsService::Update() { CheckShowCounters(); }

AdsPlace AdsService::GetWalletAdsPlace(WalletType walletType) {
    // Stars have no rewarded place; every other wallet type shares InventoryCoins.
    return walletType == WalletType::Stars ? AdsPlace::None : AdsPlace::InventoryCoins;
}

// --- Availability -----------------------------------------------------------

bool AdsService::IsRewardedAvailable(AdsPlace place) const {
    // In debug mode the mock flag alone decides and the SDK is not asked.
    if (Debug::IsDebugMode()) return _mockHaveAds;
    IPublisherSdk& sdk = PublisherSdk::Instance();
    if (!sdk.isInitialized()) return false;
    // With requests disabled a place counts as available even without a loaded ad, because
    // ShowRewarded then runs the mock. The SDK must still be initialized.
    return sdk.IsRewardedAvailable(std::string(RewardPlaceId(place))) || DisableAdsRequest();
}

bool AdsService::RecordedReachability(AdsPlace place) const {
    for (const auto& [recorded, reachable] : _currentAdsReachabilityStates) {
        if (recorded == place) return reachable;
    }
    return false;
}

Delegate<bool>* AdsService::CallbacksOf(AdsPlace place) {
    for (auto& [subscribed, callbacks] : _adsReachabilityCallbacks) {
        if (subscribed == place) return &callbacks;
    }
    return nullptr;
}

bool AdsService::SubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) {
    // The poll is stopped before the lists change and started afresh below; its first pass comes
    // before its first wait, so a new place does not sit out an interval.
    StopRoutine(_checkAdsReachability);
    Delegate<bool>* callbacks = CallbacksOf(place);
    if (callbacks == nullptr) {
        callbacks = &_adsReachabilityCallbacks.emplace_back(place, Delegate<bool>()).second;
        // Added together with the callback entry, so each subscribed place has a recorded state to
        // compare with.
        _currentAdsReachabilityStates.emplace_back(place, IsRewardedAvailable(place));
    }
    callbacks->Add(callback);
    RestartReachabilityCheck();
    // This is the recorded state, which for a known place can lag behind the live one until a
    // pending commit lands.
    return RecordedReachability(place);
}

void AdsService::UnSubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) {
    // Only the callback goes. The place stays in both lists, is still polled, and is reused by a
    // later subscription.
    if (Delegate<bool>* callbacks = CallbacksOf(place)) callbacks->Remove(callback);
}

void AdsService::RestartReachabilityCheck() {
    // A service object switched off keeps its subscriptions; it polls again
    // at the next subscription after it is back.
    if (!gameObject()->activeInHierarchy()) return;
    _checkAdsReachability = StartRoutine(CheckAdsReachability());
}

Routine AdsService::CheckAdsReachability() {
    while (true) {
        // By index: a callback may subscribe a new place, which joins this poll.
        for (std::size_t i = 0; i < _currentAdsReachabilityStates.size(); ++i) {
            // Copied out, not referenced, since a callback that subscribes a new place can grow
            // the list during this pass.
            const auto [place, recorded] = _currentAdsReachabilityStates[i];
            const bool reachable = IsRewardedAvailable(place);
            if (reachable == recorded) continue;
            if (const Delegate<bool>* callbacks = CallbacksOf(place)) callbacks->Invoke(reachable);
            // The record changes only after the commit delay. A poll pass before that still sees
            // the old state and calls again, so callbacks must accept the same value more than
            // once.
            StartRoutine(CommitReachability(place, reachable));
        }
        co_await WaitForSecondsRealtime(CheckAdsReachabilityTime);
    }
}

Routine AdsService::CommitReachability(AdsPlace place, bool reachable) {
    co_await WaitForSecondsRealtime(ReachabilityCommitTime);
    // Looks the place up again by value after the wait, as the list may have grown meanwhile.
    for (auto& [recorded, state] : _currentAdsReachabilityStates) {
        if (recorded == place) state = reachable;
    }
}

// --- Banner -----------------------------------------------------------------

void AdsService::ShowBanner() {
    IPublisherSdk& sdk = PublisherSdk::Instance();
    // Debug mode holds back only the showing; HideBanner goes to an initialized SDK in either
    // mode.
    if (!Debug::IsDebugMode() && sdk.isInitialized()) sdk.ShowBanner();
}

void AdsService::HideBanner() {
    IPublisherSdk& sdk = PublisherSdk::Instance();
    if (sdk.isInitialized()) sdk.HideBanner();
}

// --- Rewarded ---------------------------------------------------------------

std::string AdsService::GetAdsPlaceId(AdsPlace place) { return std::string(RewardPlaceId(place)); }

// True means that an ad was started, not that a reward was earned; that answer comes through the
// callback. When the result is false, the callback is not called.
bool AdsService::ShowRewarded(AdsPlace place, const Handler<bool>& onCloseCallback) {
    // Made before the ad plays, so a multiply reward counts the coins of
    // before it. Shared by the close wrapper, which the SDK may copy.
    std::shared_ptr<RewardCallback> rewardCallback = AdsCallback::GetRewardAdsCallback(place);
    // Static only: the SDK may close the ad after this service is gone.
    std::function<void(bool)> onClose = [onCloseCallback, rewardCallback](bool rewarded) {
        // The caller hears of every close, but the rest needs a reward. Saving comes last, so
        // changes the event's handlers make to the game storage during the call are included.
        onCloseCallback(rewarded);
        if (!rewarded) return;
        Raise(GameEvents::OnAdRewarded, rewardCallback.get());
        CheckShowCounters();
        Storages::Save<GameStorage>();
    };

    const bool debugMode = Debug::IsDebugMode();
    // The extra debug test lets the mock ad play even when the mock flag reports no ads.
    if (!IsRewardedAvailable(place) && !debugMode) {
        Log(::Format("Rewarded not available {0}", ToString(place)));
        return false;
    }
    const std::string placementId = GetAdsPlaceId(place);
    Log("Show rewarded " + placementId);

    if (debugMode || DisableAdsRequest()) {
        StartRoutine(MockRewarded(std::move(onClose)));
        return true;
    }
    IPublisherSdk& sdk = PublisherSdk::Instance();
    if (!sdk.isInitialized()) return false;
    sdk.ShowRewarded(placementId, std::move(onClose));
    return true;
}

// Takes the callback by value, because the routine is suspended before using it and a reference to
// the caller's local would dangle by then. The mock close always grants the reward.
Routine AdsService::MockRewarded(std::function<void(bool)> onClose) {
    WaitWhile twoFrames = WaitForUpdates(2);
    co_await twoFrames;
    Log(::Format("Rewarded Closed {0}", true));
    onClose(true);
}

int64_t AdsService::GetRewardedCooldown() { return Managers::TimesManager::GetTimeForNextDay(); }

AdsConfig::RvLimitData AdsService::GetRvLimitData(AdsConfig::RvLimitType rvLimitType) {
    if (const auto* config = Configs::Get<AdsConfig>()) {
        // The first entry of the requested type wins; without a config or a match the caller gets
        // a default record.
        for (const AdsConfig::RvLimitData& data : config->RvLimitDatas) {
            if (data.RvLimitType == rvLimitType) return data;
        }
    }
    return AdsConfig::RvLimitData{};
}

// --- Interstitials ----------------------------------------------------------

int AdsService::InterstitialRule() {
    const auto* config = Configs::Get<AdsConfig>();
    // The remote value takes precedence, the config's placement is its fallback, and 0 applies
    // when there is no config either.
    return RemoteInt(RemoteIntValue::InterstitialPlace, config != nullptr ? config->InterstitialPlacement : 0);
}

bool AdsService::CanShowInterstitial() {
    if (Managers::PurchasesManager::IsNoAdsPurchased()) return false;
    const auto* config = Configs::Get<AdsConfig>();
    const int firstLevel =
        RemoteInt(RemoteIntValue::FirstInterLevel, config != nullptr ? config->FirstInterstitialLevel : 10);
    // The first level itself is still free of interstitials: with the fallback of 10, a player at
    // level 10 sees none and one at level 11 can.
    if (PlayerLevel() <= firstLevel) return false;
    return !Debug::IsDebugMode() && !DisableAdsRequest();
}

void AdsService::ShowInterstitial() {
    if (!CanShowInterstitial()) return;
    Log(std::string("Show interstitial ") + START_INTERSTITIAL_ID);
    IPublisherSdk& sdk = PublisherSdk::Instance();
    // CanShowInterstitial does not look at the SDK, so its initialization is checked here.
    if (sdk.isInitialized()) sdk.ShowInterstitial(START_INTERSTITIAL_ID, {}, 0);
}

void AdsService::ShowAfterVictoryIntersitial() {
    // Rule 1 means after building and any other value means after victory, so 0 or 2 shows here
    // and not in ShowAfterBuildingIntersitial. One rule value never allows both.
    const bool afterVictory = InterstitialRule() != 1;
    Log(::Format("Trying show victory inter = {0}", afterVictory));
    if (afterVictory) ShowInterstitial();
}

void AdsService::ShowAfterBuildingIntersitial() {
    const bool afterBuilding = InterstitialRule() == 1;
    Log(::Format("Trying show build end inter = {0}", afterBuilding));
    if (afterBuilding) ShowInterstitial();
}

// --- Daily counters ---------------------------------------------------------

void AdsService::OnDayChanged() { GameStorage::Data().ResetRewardShowsCounts(); }

void AdsService::CheckShowCounters() {
    GameStorage::GameStorageData& data = GameStorage::Data();
    // The list needs one counter per limit type; any other size, such as an empty list, resets the
    // counts before they are indexed by type.
    if (data.RewardShowsCounts.size() != AdsConfig::RV_LIMIT_TYPE_COUNT) data.ResetRewardShowsCounts();
}

void AdsService::Log(std::string_view message) {
    // Returns before the text is built, so outside debug mode no prefixed string is made.
    if (!Debug::IsDebugMode()) return;
    std::string text(LOG_PREFIX);
    text += message;
    Debug::Log(text);
}

}  // namespace Vantu
