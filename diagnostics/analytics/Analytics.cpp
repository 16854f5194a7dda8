#include "core/managers/Analytics.h"

#include "core/services/ads/RewardPlaces.h"

#include <engine/core/StaticSlot.h>
#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/PublisherSdk.h>

#include <set>
#include <string>

namespace Vantu {
namespace {

class AnalyticsTrack final : public IAnalyticsTrack {
public:
    void TrackRewardedOffer(AdsPlace place) override {
        // A button re-enabled on every screen visit offers the same ad again;
        // the offer counts once per run, so the funnel is not inflated.
        std::string placementId(RewardPlaceId(place));
        if (!_reportedOffers.insert(placementId).second) return;
        IPublisherSdk& sdk = PublisherSdk::Instance();
        sdk.ReportEvent("Ads", "Rewarded_Offer", placementId);
        sdk.ReportRewardedOffer(placementId);
    }

    void Reset() { _reportedOffers.clear(); }

private:
    std::set<std::string> _reportedOffers;
};

AnalyticsTrack& TrackInstance() {
    static StaticSlot<AnalyticsTrack> slot("Analytics.Track");
    return *slot;
}

}  // namespace

IAnalyticsTrack& Analytics::Track() { return TrackInstance(); }

}  // namespace Vantu
