#pragma once
#include "core/services/ui/IMenuPanelsUI.h"
#include "ui/framework/panels/PopupUI.h"

#include <string>

namespace Vantu::UI {

/// A tip bubble over the screen. Without its bubble it keeps the last text
/// and place it was shown with.
// STAND-IN: tutorial tips
class TipsUI : public PopupUI, public ITipsUI {
public:
    PanelKind Kind() const override { return PanelKind::Tips; }

    void ShowOnPosition(const Vector3& position, const std::string& text) override {
        ShownPosition = position;
        ShownText = text;
    }

    Vector3 ShownPosition;
    std::string ShownText;
};

}  // namespace Vantu::UI
