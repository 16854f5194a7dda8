#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The pre-game screen: the card selection before a battle starts.
// STAND-IN: battle screens
class PreGameUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::PreGame; }
};

}  // namespace Vantu::UI
