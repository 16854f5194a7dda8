/*
 * Wires the popup's one button in Awake, after the base class's own set-up; a click hides the
 * popup without animation and writes a log line.
 */
#include "ui/popups/StorageUI.h"

#include "core/util/Debug.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/widgets/Button.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(StorageUI, PopupUI, _nextButton)

void StorageUI::Awake() {
    PopupUI::Awake();
    if (Button* button = _nextButton.Get()) button->onClick.AddListener(HANDLER(this, StorageUI::OnNextClicked));
}

void StorageUI::OnNextClicked() {
    Hide(false);
    Debug::Log("click");
}

}  // namespace Vantu::UI
