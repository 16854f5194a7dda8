#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup that guides the player to upgrade the deck.
// STAND-IN: cards popups
class UpgradeDeckGuideUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::UpgradeDeckGuide; }
};

}  // namespace Vantu::UI
