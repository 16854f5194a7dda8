#pragma once
#include "core/services/ui/IMenuPanelsUI.h"
#include "ui/framework/tabs/ButtonsPanelUI.h"
#include "screens/menu/MenuPanelButton.h"

namespace Vantu::UI {

/// The main menu's bottom bar: one button per menu view. Without its
/// badges and the cards counter, it offers opening a view from code.
// STAND-IN: menu screens
class MenuButtonsPanelUI : public ButtonsPanelUI<MenuPanelButton>, public IMenuButtonsPanelUI {
public:
    PanelKind Kind() const override { return PanelKind::MenuButtonsPanel; }
    /// As if the bar's button of that type was clicked; nothing when the bar
    /// has no such button.
    void ShowMenuPanel(MenuButtonType buttonType) override;

    const char* TypeName() const override { return "MenuButtonsPanelUI"; }
};

}  // namespace Vantu::UI
