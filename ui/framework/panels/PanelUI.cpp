#include "ui/framework/panels/PanelUI.h"

#include <engine/core/GameObject.h>

namespace Vantu::UI {

void PanelUI::Show(bool animated) {
    _isShowed = true;
    gameObject()->SetActive(true);
}

void PanelUI::Hide(bool animated) {
    gameObject()->SetActive(false);
    _isShowed = false;
}

}  // namespace Vantu::UI
