/*
 * Handles the forced update's single button: it hides the popup, opens the store page, asks the
 * app to quit and finally calls the stored callback, if there is one.
 */
#include "ui/popups/UpdateUI.h"

#include "ui/popups/StorePage.h"

#include <engine/platform/Application.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/widgets/Button.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UpdateUI, PopupUI, _nextButton)

void UpdateUI::Awake() {
    PopupUI::Awake();
    if (Button* button = _nextButton.Get()) button->onClick.AddListener(HANDLER(this, UpdateUI::OnNextClicked));
}

void UpdateUI::OnNextClicked() {
    Hide(false);
    OpenStorePage();
    Application::Quit();
    if (_onComplete) _onComplete();
}

}  // namespace Vantu::UI
