#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup that guides the player to upgrade the deck.
class UpgradeDeckGuideUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::UpgradeDeckGuide; }
};

}  // namespace Vantu::UI
