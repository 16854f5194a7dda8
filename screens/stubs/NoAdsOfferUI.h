#pragma once
#include "core/services/ui/IMenuPanelsUI.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/core/Ref.h>

#include <functional>

namespace Vantu::UI {

class VButton;

/// The no-ads offer shown before a match: play with advertisements or buy
/// them off. Each button closes the popup and runs its action.
// STAND-IN: offers (two plain buttons; no price, no artwork)
class NoAdsOfferUI : public PopupUI, public INoAdsOfferUI {
public:
    PanelKind Kind() const override { return PanelKind::NoAdsOffer; }

    void Init(std::function<void()> onClickWithAds, std::function<void()> onClickWithoutAds) override {
        OnClickWithAds = std::move(onClickWithAds);
        OnClickWithoutAds = std::move(onClickWithoutAds);
    }

    std::function<void()> OnClickWithAds;
    std::function<void()> OnClickWithoutAds;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "NoAdsOfferUI"; }

protected:
    void Awake() override;

private:
    void OnWithAdsClicked() { Choose(OnClickWithAds); }
    void OnWithoutAdsClicked() { Choose(OnClickWithoutAds); }
    void Choose(const std::function<void()>& action);

    Ref<VButton> _withAdsButton;
    Ref<VButton> _withoutAdsButton;
};

}  // namespace Vantu::UI
