#pragma once
#include "core/types/MenuButtonType.h"
#include "ui/framework/tabs/PanelButton.h"

#include <functional>
#include <vector>

namespace Vantu::UI {

/// A button of the main menu's bar. Selected, it switches to the screen of
/// its type and shows the menu's castle only for Battle. The inventory,
/// shop and season buttons bring their own badge rules; extra badge objects
/// follow a check of their own.
class MenuPanelButton : public PanelButton {
public:
    void Init(std::function<void(PanelButton*)> onClick, std::function<bool()> notification) override;
    void OnSelected() override;
    bool IsAvailable() const override { return _available; }

    /// Each extra badge object is active exactly when the extra check answers true.
    void UpdateExtraNotification();
    void SetExtraNotifiCheck(std::function<bool()> check);
    MenuButtonType GetButtonType() const { return _buttonType; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "MenuPanelButton"; }

private:
    void SetTypeTracker();
    void ChangeScreen();
    /// The player's level, 0 while there is no game service.
    static int PlayerLevel();

    MenuButtonType _buttonType = MenuButtonType::None;
    std::vector<Ref<GameObject>> _extraNotifiContainers;
    std::function<bool()> _extraNotifiCheck;
};

}  // namespace Vantu::UI
