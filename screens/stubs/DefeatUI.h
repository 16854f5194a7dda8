#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// Placeholder for the defeat screen shown after a lost battle.
class DefeatUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Defeat; }
};

}  // namespace Vantu::UI
