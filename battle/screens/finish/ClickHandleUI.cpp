#include "battle/screens/finish/ClickHandleUI.h"

#include <engine/ui/widgets/Button.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ClickHandleUI, PopupUI, _button)

void ClickHandleUI::Subscribe() {
    PopupUI::Subscribe();
    if (::Button* button = _button.Get()) button->onClick.AddListener(HANDLER(this, ClickHandleUI::Click));
}

void ClickHandleUI::Unsubscribe() {
    if (::Button* button = _button.Get()) button->onClick.RemoveListener(HANDLER(this, ClickHandleUI::Click));
    PopupUI::Unsubscribe();
}

void ClickHandleUI::Click() {
    // A copy: the action may hide the popup and hand it a new action.
    const std::function<void()> action = _onClicked;
    if (action) action();
}

}  // namespace Vantu::UI
