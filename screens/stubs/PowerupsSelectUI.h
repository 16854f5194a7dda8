#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup in which the player picks a powerup during a battle.
// STAND-IN: powerups
class PowerupsSelectUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::PowerupsSelect; }
};

}  // namespace Vantu::UI
