#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The screen that shows the loot of a captured castle.
// STAND-IN: castle looting
class CastleLootingUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::CastleLooting; }
};

}  // namespace Vantu::UI
