#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup that plays the card-opening animation.
// STAND-IN: cards popups
class CardsOpenUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::CardsOpen; }
};

}  // namespace Vantu::UI
