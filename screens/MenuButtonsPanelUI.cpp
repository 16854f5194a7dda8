#include "screens/MenuButtonsPanelUI.h"

namespace Vantu::UI {

void MenuButtonsPanelUI::ShowMenuPanel(MenuButtonType buttonType) {
    for (MenuPanelButton* button : GetButtons()) {
        if (button->GetButtonType() != buttonType) continue;
        OnButtonClicked(button);
        return;
    }
}

}  // namespace Vantu::UI
