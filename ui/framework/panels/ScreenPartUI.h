#pragma once
#include "ui/framework/panels/PanelUI.h"

namespace Vantu::UI {

/// A part shown together with the screens and popups that link it (a
/// currency bar, a tab bar). It tells the UI controller when it becomes
/// enabled and when its hide has finished, so the controller knows which
/// parts are active.
class ScreenPartUI : public PanelUI {
public:
    /// Clears the shown flag, then leaves the controller's active parts
    /// (unless the current screen links it).
    void OnHidden() override;
    /// Whether the controller may show the part now.
    virtual bool IsShowAvailable() const { return true; }

protected:
    void OnEnable() override;
};

}  // namespace Vantu::UI
