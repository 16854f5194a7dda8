/*
 * Drives the menu's bottom bar: presses from the player and from code meet in OnButtonClicked,
 * which can refuse them before the base class handles the selection. Awake builds the
 * type-to-button map that ShowMenuPanel and GetStartSelectedButton read, so both depend on it
 * having run. The upgrade reminder compares the player's level with one static level, which Awake
 * and accepted Inventory presses reset.
 */
#include "screens/MenuButtonsPanelUI.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/InventoryManager.h"
#include "core/services/ui/IUIController.h"
#include "core/util/Debug.h"
#include "screens/InventoryUI.h"

#include <engine/core/StaticSlot.h>

namespace Vantu::UI {

int& MenuButtonsPanelUI::LastUpgradesClickLevel() {
    static StaticSlot<int> level("MenuButtonsPanelUI.lastUpgradesClickLevel", 0);
    return *level;
}

// Reads as level 0 while there is no game service, so callers need no check of their own.
int MenuButtonsPanelUI::PlayerLevel() {
    const IGameService* game = Services::Game();
    return game != nullptr ? game->Level() : 0;
}

void MenuButtonsPanelUI::Awake() {
    ButtonsPanelUI<MenuPanelButton>::Awake();
    for (const Ref<MenuPanelButton>& button : _buttons) {
        MenuPanelButton* live = button.Get();
        if (live == nullptr || live->GetButtonType() == MenuButtonType::None) continue;
        // emplace keeps the first button of a type; a second one is only logged and can't be
        // reached through the map.
        if (!_buttonsByType.emplace(live->GetButtonType(), button).second) {
            Debug::LogError("MenuButtonsPanelUI: two buttons of one type");
        }
    }
    const auto inventory = _buttonsByType.find(MenuButtonType::Inventory);
    if (inventory != _buttonsByType.end()) {
        if (MenuPanelButton* live = inventory->second.Get()) live->SetExtraNotifiCheck(&NeedShowUpgradeNotification);
    }
    LastUpgradesClickLevel() = PlayerLevel();
}

void MenuButtonsPanelUI::ShowMenuPanel(MenuButtonType buttonType) {
    const auto found = _buttonsByType.find(buttonType);
    if (found == _buttonsByType.end()) return;
    if (MenuPanelButton* button = found->second.Get()) OnButtonClicked(button);
}

void MenuButtonsPanelUI::OnButtonClicked(MenuPanelButton* button) {
    if (button == nullptr) return;
    // A card upgrades only on the inventory screen, so only the current one is asked.
    if (IUIController* ui = Services::UI()) {
        if (const auto* inventory = dynamic_cast<const InventoryUI*>(ui->GetCurrentScreen())) {
            // Returning before the base call leaves both the selection and the remembered level as
            // they were.
            if (inventory->IsSomeUpgradeProgress()) return;
        }
    }
    // Any other tab hides the inventory's card-pack booster hint.
    // STAND-IN: menu screens (the booster hint)
    if (button->GetButtonType() == MenuButtonType::Inventory) LastUpgradesClickLevel() = PlayerLevel();
    ButtonsPanelUI<MenuPanelButton>::OnButtonClicked(button);
}

MenuPanelButton* MenuButtonsPanelUI::GetStartSelectedButton() {
    const auto battle = _buttonsByType.find(MenuButtonType::Battle);
    if (battle != _buttonsByType.end() && battle->second.Get() != nullptr) return battle->second.Get();
    return ButtonsPanelUI<MenuPanelButton>::GetStartSelectedButton();
}

bool MenuButtonsPanelUI::NeedShowUpgradeNotification() {
    // The + 1 makes it wait for the second level: with 3 remembered, level 4 gives 4 > 4 and stays
    // quiet, level 5 gives 5 > 4 and shows.
    return Managers::InventoryManager::HasAnyAvailableUpgrade() && PlayerLevel() > LastUpgradesClickLevel() + 1;
}

}  // namespace Vantu::UI
