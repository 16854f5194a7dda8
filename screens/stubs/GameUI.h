#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// Placeholder for the battle screen; the battle flow completes it.
class GameUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::Game; }
};

}  // namespace Vantu::UI
