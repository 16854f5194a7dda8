#pragma once
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The screen shown over the field when the level timer ends the battle.
// STAND-IN: battle screens
class BattleFinishUI : public ScreenUI {
public:
    PanelKind Kind() const override { return PanelKind::BattleFinish; }
};

}  // namespace Vantu::UI
