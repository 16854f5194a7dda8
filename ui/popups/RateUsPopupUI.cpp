#include "ui/popups/RateUsPopupUI.h"

#include "ui/framework/buttons/VButton.h"
#include "ui/popups/StorePage.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(RateUsPopupUI, PopupUI, _okButton, _cancelButton)

void RateUsPopupUI::Awake() {
    PopupUI::Awake();
    if (VButton* ok = _okButton.Get()) ok->onClick.AddListener(HANDLER(this, RateUsPopupUI::OnOkClicked));
    if (VButton* cancel = _cancelButton.Get()) cancel->onClick.AddListener(HANDLER(this, RateUsPopupUI::OnCancelClicked));
}

void RateUsPopupUI::OnOkClicked() {
    // An identifier that is not a package name opens nothing, but the popup still closes.
    OpenStorePage();
    Hide(false);
}

void RateUsPopupUI::OnCancelClicked() { Hide(false); }

}  // namespace Vantu::UI
