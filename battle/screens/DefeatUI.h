#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The defeat screen shown after a lost battle.
// STAND-IN: battle screens
class DefeatUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Defeat; }
};

}  // namespace Vantu::UI
