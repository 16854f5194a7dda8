#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup that previews a unit's card.
class UnitPreviewUI : public PopupUI {
public:
    PanelKind Kind() const override { return PanelKind::UnitPreview; }
};

}  // namespace Vantu::UI
