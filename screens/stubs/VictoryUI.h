#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// Placeholder for the victory screen shown after a won battle.
class VictoryUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Victory; }
};

}  // namespace Vantu::UI
