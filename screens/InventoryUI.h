#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The inventory screen: the player's cards and deck.
// STAND-IN: menu screens
class InventoryUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Inventory; }
};

}  // namespace Vantu::UI
