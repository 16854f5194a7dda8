#pragma once
#include "core/services/ads/AdsPlace.h"

namespace Vantu {

/// What `GameEvents::OnAdRewarded` carries: where a rewarded advertisement
/// was earned. Listeners get it for the raise only and must not keep it.
class RewardCallback {
public:
    explicit RewardCallback(Vantu::AdsPlace place) : AdsPlace(place) {}
    virtual ~RewardCallback() = default;

    Vantu::AdsPlace AdsPlace = Vantu::AdsPlace::None;
};

/// The multiply-coins reward also remembers the level's coins at the moment
/// the advertisement was requested, so the multiplied amount does not
/// include what came in while it played.
class MultiplyCoinsCallback : public RewardCallback {
public:
    MultiplyCoinsCallback(Vantu::AdsPlace place, int countBeforeReward)
        : RewardCallback(place), CountBeforeReward(countBeforeReward) {}

    int CountBeforeReward = 0;
};

}  // namespace Vantu
