#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup in which the player picks a powerup during a battle.
class PowerupsSelectUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::PowerupsSelect; }
};

}  // namespace Vantu::UI
