#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup that plays the card-opening animation.
// STAND-IN: cards popups
class CardsOpenUI : public PopupUI {};

}  // namespace Vantu::UI
