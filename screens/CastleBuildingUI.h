#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The castle-building screen shown while the menu castle is built: the
/// castle in the scene behind it, the wallet bars and the building panel
/// shown with it. It has no behaviour of its own.
class CastleBuildingUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::CastleBuilding; }
    const char* TypeName() const override { return "CastleBuildingUI"; }
};

}  // namespace Vantu::UI
