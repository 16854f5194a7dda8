#pragma once
#include "core/services/ads/AdsConfig.h"
#include "core/services/ads/AdsPlace.h"
#include "core/types/MetaTypes.h"

#include <engine/core/Delegate.h>

#include <cstdint>
#include <string>

namespace Vantu {

/// Advertisements as callers see them (`Services::Ads()`): rewarded ads per
/// place with availability callbacks, interstitials by the remote rule, the
/// banner, and the daily limit data of rewarded ads.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    /// `None` for stars, `InventoryCoins` for every other currency.
    virtual AdsPlace GetWalletAdsPlace(WalletType walletType) = 0;
    /// Registers a callback for availability changes of the place; answers
    /// the place's last reported availability.
    virtual bool SubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) = 0;
    /// Removes that callback (the place stays polled).
    virtual void UnSubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// The placement name, "" for a place without one.
    virtual std::string GetAdsPlaceId(AdsPlace place) = 0;
    /// Requests a rewarded advertisement; false when none could be shown
    /// (the callback is then never called).
    virtual bool ShowRewarded(AdsPlace place, const Handler<bool>& onCloseCallback) = 0;
    /// Seconds until the daily limits reset.
    virtual int64_t GetRewardedCooldown() = 0;
    /// The config's entry for the group; an empty entry (None, 0) when there is none.
    virtual AdsConfig::RvLimitData GetRvLimitData(AdsConfig::RvLimitType rvLimitType) = 0;
    virtual void ShowAfterVictoryIntersitial() = 0;
    virtual void ShowAfterBuildingIntersitial() = 0;
};

}  // namespace Vantu
