#include "ui/framework/buttons/VAdsButton.h"

#include "core/app/Services.h"
#include "core/services/ads/IAdsService.h"
#include "core/util/Debug.h"
#include "core/managers/Analytics.h"
#include "core/app/IWalletService.h"
#include "ui/framework/buttons/VAdsButtonState.h"

#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

#include <cstdint>

namespace Vantu::UI {
namespace {

// The identity of the close callback of an open advertisement; its owner is
// the button, so a button destroyed meanwhile is never called.
constexpr std::uintptr_t REWARDED_CLOSE_TOKEN = 1;

}  // namespace

VANTU_DEFINE_FIELDS(VAdsButton, VButton, OnAdsShowRequestOrSkipItAvailable, OnAdsShowOrSkipItUsedCallback,
                    OnAdsShowCallback, _adPlace, _rvLimitType, _adsButtonState)

void VAdsButton::OnEnable() {
    VButton::OnEnable();
    if (IAdsService* ads = Services::Ads()) {
        _rewardedLoaded = ads->SubscribeOnAdsUpdateStatus(_adPlace, HANDLER(this, VAdsButton::UpdateAdsStatus));
    }
    CheckAndUpdateButtonState();
    Analytics::Track().TrackRewardedOffer(_adPlace);
}

void VAdsButton::OnDisable() {
    VButton::OnDisable();
    if (IAdsService* ads = Services::Ads()) {
        ads->UnSubscribeOnAdsUpdateStatus(_adPlace, HANDLER(this, VAdsButton::UpdateAdsStatus));
    }
    // The token is already spent: a screen that hides its button at the
    // request still gets the outcome, now instead of a frame later.
    if (_skipitOutcomePending) {
        StopRoutine(_skipitOutcome);
        RaiseSkipitUsed();
    }
}

void VAdsButton::UpdateAdsStatus(bool rewardLoaded) {
    _rewardedLoaded = rewardLoaded;
    CheckAndUpdateButtonState();
}

void VAdsButton::CheckAndUpdateButtonState() {
    _currentState = _rewardedLoaded ? AdsButtonState::RewardedReady : AdsButtonState::RewardedLoading;
    IWalletService* wallet = Services::Wallet();
    if (wallet != nullptr && wallet->GetWallet(WalletType::Skipit, false) > 0) {
        _currentState = AdsButtonState::SkipItAvailable;
    }
    if (VAdsButtonState* view = _adsButtonState.Get()) view->SetState(_currentState);
}

void VAdsButton::SetAdsEnabled(bool enabled) { _adsEnabled = enabled; }

CurrencyFlowReason VAdsButton::GetCurrentResourceFlowReason() const {
    if (_currentState == AdsButtonState::SkipItAvailable) return CurrencyFlowReason::SkipitUsed;
    return _adsEnabled ? CurrencyFlowReason::RewardedAd : CurrencyFlowReason::Other;
}

UIEvent<>* VAdsButton::onClick() {
    Debug::LogError("You can't subscribe here! Please use only AdsShowCallback() for this button!");
    return nullptr;
}

void VAdsButton::OnPointerClick(PointerEventData& eventData) {
    VButton::OnPointerClick(eventData);
    // A delayed click makes its request when the delay ends.
    if (IsInteractable() && ClickDelayInS <= 0.0f) AdRequest();
}

Routine VAdsButton::DelayClick(PointerEventData eventData, float seconds) {
    co_await VButton::DelayClick(eventData, seconds);
    AdRequest();
}

void VAdsButton::AdRequest() {
    IAdsService* ads = Services::Ads();
    // Without the ads service no limit is known: the empty entry, never limited.
    const AdsConfig::RvLimitData limit = ads != nullptr ? ads->GetRvLimitData(_rvLimitType) : AdsConfig::RvLimitData{};
    if (!limit.IsAvailable()) return;

    if (!_adsEnabled) {
        OnAdsShowRequestOrSkipItAvailable.Invoke(true);
        OnAdsShowOrSkipItUsedCallback.Invoke(true);
        return;
    }

    OnAdsShowRequestOrSkipItAvailable.Invoke(_currentState != AdsButtonState::RewardedLoading);

    // A held token is spent even when an advertisement is ready.
    IWalletService* wallet = Services::Wallet();
    if (wallet != nullptr &&
        wallet->TryBuy(WalletType::Skipit, CurrencyFlowReason::SkipitUsed, CurrencyFlowPlace::Other, 1)) {
        _skipitOutcomePending = true;
        _skipitOutcome = StartRoutine(RaiseSkipitUsedNextFrame());
        if (VAdsButtonState* view = _adsButtonState.Get()) view->SkipitUsed();
        limit.OnShowed();
        return;
    }

    if (ads == nullptr) return;
    // Locked before asking: an advertisement that closes within the call
    // unlocks the button itself and must not be locked again afterwards.
    const bool wasInteractable = IsInteractable();
    SetInteractable(false);
    const Handler<bool> onClose = Handler<bool>::Closure(
        this, REWARDED_CLOSE_TOKEN, [this, limit](bool rewarded) { OnRewardedClosed(limit, rewarded); },
        "VAdsButton::OnRewardedClosed");
    if (!ads->ShowRewarded(_adPlace, onClose)) SetInteractable(wasInteractable);
}

void VAdsButton::OnRewardedClosed(const AdsConfig::RvLimitData& limit, bool rewarded) {
    SetInteractable(true);
    OnAdsShowOrSkipItUsedCallback.Invoke(rewarded);
    OnAdsShowCallback.Invoke(rewarded);
    if (rewarded) limit.OnShowed();
}

Routine VAdsButton::RaiseSkipitUsedNextFrame() {
    co_await NextFrame{};
    RaiseSkipitUsed();
}

void VAdsButton::RaiseSkipitUsed() {
    _skipitOutcomePending = false;
    OnAdsShowOrSkipItUsedCallback.Invoke(true);
}

}  // namespace Vantu::UI
