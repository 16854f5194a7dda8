#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Covers the UI while a store purchase is under way. The purchases
/// manager shows and hides it; a failed purchase turns it into a message
/// box whose closing also takes this screen away.
class UniformLoadscreenUI : public PopupUI {
public:
    /// Shows the information box with the failure message over this screen;
    /// closing the box hides this screen without animation.
    void ShowFailBox();

private:
    void HideAfterFailBox();
};

}  // namespace Vantu::UI
