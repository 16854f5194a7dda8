#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The shop's popup that lists what the card packs hold.
// STAND-IN: shop screens
class ShopDescriptionPacksUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::ShopDescriptionPacks; }
};

}  // namespace Vantu::UI
