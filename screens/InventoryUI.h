#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The inventory screen: the player's cards and deck.
// STAND-IN: menu screens
class InventoryUI : public ScreenUI {};

}  // namespace Vantu::UI
