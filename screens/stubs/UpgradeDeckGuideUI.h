#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup that guides the player to upgrade the deck.
// STAND-IN: cards popups
class UpgradeDeckGuideUI : public PopupUI {};

}  // namespace Vantu::UI
