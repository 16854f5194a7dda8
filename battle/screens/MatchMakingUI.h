#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The match-making popup that finds the opponent.
// STAND-IN: battle screens
class MatchMakingUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::MatchMaking; }
};

}  // namespace Vantu::UI
