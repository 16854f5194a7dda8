#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// Placeholder for the screen that shows the loot of a captured castle.
class CastleLootingUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::CastleLooting; }
};

}  // namespace Vantu::UI
