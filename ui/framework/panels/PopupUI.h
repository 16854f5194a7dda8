#pragma once
#include <ui/framework/panels/PanelUI.h>

namespace Vantu::UI {

/// A popup shown over the screens, reported through GameEvents::OnPopupShowed
/// and OnPopupHided. Empty for now.
class PopupUI : public PanelUI {};

}  // namespace Vantu::UI
