#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The screen shown while a captured castle is looted. It has no behaviour
/// of its own: its linked part, the looting bar, does the work.
class CastleLootingUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::CastleLooting; }
    const char* TypeName() const override { return "CastleLootingUI"; }
};

}  // namespace Vantu::UI
