#pragma once
#include "core/services/ads/AdsPlace.h"

namespace Vantu {

/// The analytics reports other modules send (`Analytics::Track()`).
class IAnalyticsTrack {
public:
    virtual ~IAnalyticsTrack() = default;
    /// A rewarded offer was shown; reported at most once per run per placement.
    virtual void TrackRewardedOffer(AdsPlace place) = 0;
};

}  // namespace Vantu
