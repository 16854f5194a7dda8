#include "ui/popups/UpdateUI.h"

#include <engine/platform/Application.h>

namespace Vantu::UI {

void UpdateUI::OnNextClicked() {
    Hide(false);
    Application::OpenURL("market://details?id=" + Application::identifier());
    Application::Quit();
    if (_onComplete) _onComplete();
}

}  // namespace Vantu::UI
