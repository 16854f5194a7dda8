#pragma once
#include "ui/framework/IUIController.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

#include <map>
#include <typeindex>

namespace Vantu::UI {

/// Files the screens and popups found under it in the UI scene by their
/// class, once, when created. The popup queue, screen changes and the
/// transition overlay come with the UI framework.
class UIController : public Behaviour, public IUIController {
public:
    static IUIController* Instance();

protected:
    void Awake() override;

    ScreenUI* FindScreen(std::type_index type) override;
    PopupUI* FindPopup(std::type_index type) override;
    void ShowPopupNow(PopupUI* popup) override;

private:
    // Ordered by type for lookups only; nothing iterates them for behaviour.
    std::map<std::type_index, Ref<ScreenUI>> _screens;
    std::map<std::type_index, Ref<PopupUI>> _popups;
};

}  // namespace Vantu::UI
