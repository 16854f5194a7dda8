#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup of the player's avatar and name.
class PlayerAvatarUI : public PopupUI {};

}  // namespace Vantu::UI
