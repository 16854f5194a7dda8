#pragma once
#include "ui/framework/panels/PopupUI.h"

namespace Vantu::UI {

/// Placeholder for the popup that previews a unit's card.
class UnitPreviewUI : public PopupUI {};

}  // namespace Vantu::UI
