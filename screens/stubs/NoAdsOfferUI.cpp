/*
 * Hooks each button that is present to a handler that hides the popup, then runs the action Init
 * stored for it.
 */
#include "screens/stubs/NoAdsOfferUI.h"

#include "ui/framework/buttons/VButton.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(NoAdsOfferUI, PopupUI, _withAdsButton, _withoutAdsButton)

void NoAdsOfferUI::Awake() {
    PopupUI::Awake();
    if (VButton* button = _withAdsButton.Get())
        button->onClick.AddListener(HANDLER(this, NoAdsOfferUI::OnWithAdsClicked));
    if (VButton* button = _withoutAdsButton.Get())
        button->onClick.AddListener(HANDLER(this, NoAdsOfferUI::OnWithoutAdsClicked));
}

// The argument refers to a field Init can overwrite, so a copy is run; an empty action only hides
// the popup.
void NoAdsOfferUI::Choose(const std::function<void()>& action) {
    // The action may show the next popup: this one goes first.
    const std::function<void()> chosen = action;
    Hide(false);
    if (chosen) chosen();
}

}  // namespace Vantu::UI
