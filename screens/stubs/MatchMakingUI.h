#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the match-making popup that finds the opponent.
class MatchMakingUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::MatchMaking; }
};

}  // namespace Vantu::UI
