#include "ui/framework/UIController.h"

#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/StaticState.h>

namespace Vantu::UI {

namespace {
IUIController* g_instance = nullptr;
}

IUIController* UIController::Instance() { return g_instance; }

void UIController::Awake() {
    g_instance = this;
    StaticState::Register("UIController", [] { g_instance = nullptr; });
    for (ScreenUI* screen : GetComponentsInChildren<ScreenUI>(true)) {
        _screens.emplace(std::type_index(typeid(*screen)), Ref<ScreenUI>(screen));
    }
    for (PopupUI* popup : GetComponentsInChildren<PopupUI>(true)) {
        _popups.emplace(std::type_index(typeid(*popup)), Ref<PopupUI>(popup));
    }
}

ScreenUI* UIController::FindScreen(std::type_index type) {
    auto it = _screens.find(type);
    return it == _screens.end() ? nullptr : it->second.Get();
}

PopupUI* UIController::FindPopup(std::type_index type) {
    auto it = _popups.find(type);
    return it == _popups.end() ? nullptr : it->second.Get();
}

void UIController::ShowPopupNow(PopupUI* popup) { popup->Show(false); }

}  // namespace Vantu::UI
