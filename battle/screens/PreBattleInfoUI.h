#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The pre-battle information popup; whether it is shown
/// is the panel's own IsShowed.
// STAND-IN: battle screens
class PreBattleInfoUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::PreBattleInfo; }
};

}  // namespace Vantu::UI
