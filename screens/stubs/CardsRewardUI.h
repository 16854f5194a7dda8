#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup that hands out reward cards.
class CardsRewardUI : public PopupUI {};

}  // namespace Vantu::UI
