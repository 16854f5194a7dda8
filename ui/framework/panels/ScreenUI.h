#pragma once
#include "ui/framework/panels/PanelUI.h"

namespace Vantu::UI {

/// A full screen; the UI controller keeps exactly one current and reports
/// changes through GameEvents::OnScreenChanged.
class ScreenUI : public PanelUI {};

}  // namespace Vantu::UI
