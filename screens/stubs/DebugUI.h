#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The debug popup the debug keys and gestures open and close.
// STAND-IN: debug tools
class DebugUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::Debug; }
};

}  // namespace Vantu::UI
