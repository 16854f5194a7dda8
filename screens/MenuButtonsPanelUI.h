#pragma once
#include "core/services/ui/IMenuPanelsUI.h"
#include "ui/framework/tabs/ButtonsPanelUI.h"
#include "screens/menu/MenuPanelButton.h"

#include <map>

namespace Vantu::UI {

/// The main menu's bottom bar: one button per menu view, opening on Battle.
/// It opens a view from code as if its button was pressed, refuses every
/// press while an inventory card upgrades, and reminds the player on the
/// Inventory button of an upgrade left waiting for two levels.
// STAND-IN: menu screens (the cards counter and the card-pack booster hint)
class MenuButtonsPanelUI : public ButtonsPanelUI<MenuPanelButton>, public IMenuButtonsPanelUI {
public:
    PanelKind Kind() const override { return PanelKind::MenuButtonsPanel; }
    /// As if the bar's button of that type was clicked; nothing when the bar
    /// has no such button.
    void ShowMenuPanel(MenuButtonType buttonType) override;
    /// Ignored entirely while an inventory card upgrades; a press on
    /// Inventory remembers the player's level for the reminder.
    void OnButtonClicked(MenuPanelButton* button) override;
    /// The Battle button (the first one without it).
    MenuPanelButton* GetStartSelectedButton() override;

    /// An upgrade is possible and more than one level has passed since the
    /// bar was created or Inventory was last pressed.
    static bool NeedShowUpgradeNotification();

    const char* TypeName() const override { return "MenuButtonsPanelUI"; }

protected:
    void Awake() override;

private:
    static int& LastUpgradesClickLevel();
    static int PlayerLevel();

    std::map<MenuButtonType, Ref<MenuPanelButton>> _buttonsByType;
};

}  // namespace Vantu::UI
