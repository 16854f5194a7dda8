#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the match-making popup that finds the opponent.
class MatchMakingUI : public PopupUI {};

}  // namespace Vantu::UI
