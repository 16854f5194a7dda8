#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The castle-building screen, where the player raises and upgrades the castle.
// STAND-IN: menu screens
class CastleBuildingUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::CastleBuilding; }
};

}  // namespace Vantu::UI
