/*
 * Fills the one-button message box and hides it without animation when the button is clicked. Init
 * writes the button label too, so a caller's own label must be set after it.
 */
#include "ui/popups/UniformInfoUI.h"

#include "ui/framework/buttons/VButton.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UniformInfoUI, PopupUI, _labelHeader, _labelBody, _labelButton, _buttonContinue)

void UniformInfoUI::Awake() {
    PopupUI::Awake();
    if (VButton* button = _buttonContinue.Get()) {
        button->onClick.AddListener(HANDLER(this, UniformInfoUI::OnContinueClicked));
    }
}

void UniformInfoUI::Init(const OptionalText& headerText, const OptionalText& bodyText) {
    if (Text* header = _labelHeader.Get()) header->SetText(headerText.value);
    if (Text* body = _labelBody.Get()) body->SetText(bodyText.value);
    // Restores the default on each Init, so a box used again does not keep the previous caller's
    // label.
    SetButtonText(DEFAULT_BUTTON_TEXT);
}

void UniformInfoUI::SetButtonText(const std::string& buttonText) {
    if (Text* label = _labelButton.Get()) label->SetText(buttonText);
}

void UniformInfoUI::OnContinueClicked() { Hide(false); }

}  // namespace Vantu::UI
