#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// The popup that previews a unit's card.
// STAND-IN: cards popups
class UnitPreviewUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::UnitPreview; }
};

}  // namespace Vantu::UI
