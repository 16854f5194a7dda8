#pragma once
#include <ui/framework/panels/PanelUI.h>

namespace Vantu::UI {

/// A full screen; the UI controller shows one at a time and reports changes
/// through GameEvents::OnScreenChanged. Empty for now.
class ScreenUI : public PanelUI {};

}  // namespace Vantu::UI
