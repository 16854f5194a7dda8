#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The shop screen: sections of purchases and the daily offers (there are
/// no daily offers).
// STAND-IN: shop
class ShopUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Shop; }
    /// Whether a daily offer waits unpurchased (the menu's shop badge).
    static bool HasDailyNotify() { return false; }
    /// Scrolls to the daily offers once the screen has shown; nothing while
    /// the shop has no sections.
    void ScrollToDailyOffers() {}
    /// Scrolls to the gems section; nothing while the shop has no sections.
    void ScrollToGems() {}
};

}  // namespace Vantu::UI
