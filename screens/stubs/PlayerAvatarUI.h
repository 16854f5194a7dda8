#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup of the player's avatar and name.
// STAND-IN: avatars
class PlayerAvatarUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::PlayerAvatar; }
};

}  // namespace Vantu::UI
