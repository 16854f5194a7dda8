#pragma once
#include "core/services/ads/AdsPlace.h"
#include "core/types/EntityTypes.h"
#include "core/types/MetaTypes.h"

namespace Vantu {

/// The analytics reports other modules send (`Analytics::Track()`).
class IAnalyticsTrack {
public:
    virtual ~IAnalyticsTrack() = default;
    /// A rewarded offer was shown; reported at most once per run per placement.
    virtual void TrackRewardedOffer(AdsPlace place) = 0;
    /// A wallet changed by `count` from `before` (also silent changes).
    // STAND-IN: analytics
    virtual void TrackCurrencyFlow(WalletType walletType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                                   int count, int before) {
        (void)walletType, (void)flowReason, (void)flowPlace, (void)count, (void)before;
    }
    /// A unit's cards, or a consumable spell's uses, changed by `count` from `before`.
    virtual void TrackCardsFlow(MortalEntityType unitType, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                                int count, int before) {
        (void)unitType, (void)flowReason, (void)flowPlace, (void)count, (void)before;
    }
    /// A card pack was collected; `collectedFromGameStart` counts it.
    virtual void TrackUserCardsPackCollected(int collectedFromGameStart, int cardPackID) {
        (void)collectedFromGameStart, (void)cardPackID;
    }
};

}  // namespace Vantu
