#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup that plays the card-opening animation.
class CardsOpenUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::CardsOpen; }
};

}  // namespace Vantu::UI
