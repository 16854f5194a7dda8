#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup that hands out reward cards.
class CardsRewardUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::CardsReward; }
};

}  // namespace Vantu::UI
