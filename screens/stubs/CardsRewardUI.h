#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup that hands out reward cards.
// STAND-IN: cards popups
class CardsRewardUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::CardsReward; }
};

}  // namespace Vantu::UI
