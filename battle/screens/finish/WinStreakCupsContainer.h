#pragma once
#include "ui/framework/panels/BaseUI.h"

namespace Vantu::UI {

/// The cups of the chests' win streak on the finish screen. Chests are off
/// until they exist, so the finish screen never shows it; a redraw after a
/// saved streak changes nothing yet.
// STAND-IN: menu screens
class WinStreakCupsContainer : public BaseUI {
public:
    /// Redraws the cups from the saved win streak.
    void StreakSaved() {}

    const char* TypeName() const override { return "WinStreakCupsContainer"; }
};

}  // namespace Vantu::UI
