#pragma once
#include "core/services/ui/IMenuPanelsUI.h"
#include "ui/framework/panels/PopupUI.h"

#include <functional>

namespace Vantu::UI {

/// The no-ads offer shown before a match: play with advertisements or buy
/// them off. Without its buttons it keeps the two actions for whoever
/// chooses (tests, the popup's later buttons).
// STAND-IN: offers
class NoAdsOfferUI : public PopupUI, public INoAdsOfferUI {
public:
    PanelKind Kind() const override { return PanelKind::NoAdsOffer; }

    void Init(std::function<void()> onClickWithAds, std::function<void()> onClickWithoutAds) override {
        OnClickWithAds = std::move(onClickWithAds);
        OnClickWithoutAds = std::move(onClickWithoutAds);
    }

    std::function<void()> OnClickWithAds;
    std::function<void()> OnClickWithoutAds;
};

}  // namespace Vantu::UI
