#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The screen shown over the field when the level timer stops the
/// fighting. Its parts come from the UI links; it has no behaviour of its own.
class BattleFinishUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::BattleFinish; }
    const char* TypeName() const override { return "BattleFinishUI"; }
};

}  // namespace Vantu::UI
