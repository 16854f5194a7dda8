#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the pre-battle information popup; whether it is shown
/// is the panel's own IsShowed.
class PreBattleInfoUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::PreBattleInfo; }
};

}  // namespace Vantu::UI
