#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The victory screen shown after a won battle.
// STAND-IN: battle screens
class VictoryUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Victory; }
};

}  // namespace Vantu::UI
