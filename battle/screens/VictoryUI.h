#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The victory screen shown after a won battle. Its result, loot and
/// buttons are the finish part's, shown with it.
class VictoryUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Victory; }
    const char* TypeName() const override { return "VictoryUI"; }
};

}  // namespace Vantu::UI
