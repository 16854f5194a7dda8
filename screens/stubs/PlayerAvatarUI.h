#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup of the player's avatar and name.
class PlayerAvatarUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::PlayerAvatar; }
};

}  // namespace Vantu::UI
