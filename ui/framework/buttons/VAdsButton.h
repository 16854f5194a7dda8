#pragma once
#include "core/services/ads/AdsConfig.h"
#include "core/services/ads/AdsPlace.h"
#include "core/types/MetaTypes.h"
#include "ui/framework/buttons/VButton.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/ui/events/UIEvent.h>

namespace Vantu::UI {

class VAdsButtonState;

/// The button that grants a reward for watching a rewarded advertisement
/// of its place, or for spending a skip token instead, within the daily
/// limit of its limit kind. It reports only through its three events; the
/// screen that owns it grants the reward. Its ordinary click listeners are
/// hidden from code (see onClick).
class VAdsButton : public VButton {
public:
    enum class AdsButtonState { RewardedReady = 0, RewardedLoading = 1, SkipItAvailable = 2, LimitReached = 3 };

    /// A request is made, before anything is shown or spent: true unless the
    /// advertisement was still loading.
    UIEvent<bool> OnAdsShowRequestOrSkipItAvailable;
    /// The outcome of a request: an advertisement watched or a token spent.
    UIEvent<bool> OnAdsShowOrSkipItUsedCallback;
    /// The outcome of a request that showed an advertisement (never for tokens).
    UIEvent<bool> OnAdsShowCallback;

    void OnPointerClick(PointerEventData& eventData) override;

    /// The ads service's availability callback for the button's place.
    void UpdateAdsStatus(bool rewardLoaded);
    /// Ready or loading by the last availability, skip token instead while
    /// one is held; passed on to the state view.
    void CheckAndUpdateButtonState();
    /// With ads off a request succeeds at once, without an ad or a token.
    void SetAdsEnabled(bool enabled);
    /// How a screen tags the currency it grants for this button's outcome.
    CurrencyFlowReason GetCurrentResourceFlowReason() const;
    AdsConfig::RvLimitType GetRvLimitType() const { return _rvLimitType; }

    /// Hides the toolkit's click listeners from code: this button's outcome
    /// comes only through its events, so asking logs an error and answers
    /// null. Listeners set in a template still run on every click.
    UIEvent<>* onClick();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "VAdsButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The delayed click, then its one request.
    Routine DelayClick(PointerEventData eventData, float seconds) override;

private:
    /// One request: the limit, ads off, a skip token, else an advertisement.
    void AdRequest();
    void OnRewardedClosed(const AdsConfig::RvLimitData& limit, bool rewarded);
    Routine RaiseSkipitUsedNextFrame();
    void RaiseSkipitUsed();

    AdsPlace _adPlace = AdsPlace::None;
    AdsConfig::RvLimitType _rvLimitType = AdsConfig::RvLimitType::None;
    Ref<VAdsButtonState> _adsButtonState;
    AdsButtonState _currentState = AdsButtonState::RewardedReady;
    bool _rewardedLoaded = false;
    bool _adsEnabled = true;
    /// A token was spent and its outcome is still to be raised.
    bool _skipitOutcomePending = false;
    RoutineHandle _skipitOutcome;
};

}  // namespace Vantu::UI
