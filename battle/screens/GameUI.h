#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The battle screen.
// STAND-IN: battle screens
class GameUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Game; }
};

}  // namespace Vantu::UI
