#include "ui/popups/RateUsPopupUI.h"

#include "ui/framework/buttons/VButton.h"

#include <engine/platform/Application.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

namespace {
constexpr const char* STORE_PAGE = "market://details?id=";
}

VANTU_DEFINE_FIELDS(RateUsPopupUI, PopupUI, _okButton, _cancelButton)

void RateUsPopupUI::Awake() {
    PopupUI::Awake();
    if (VButton* ok = _okButton.Get()) ok->onClick.AddListener(HANDLER(this, RateUsPopupUI::OnOkClicked));
    if (VButton* cancel = _cancelButton.Get()) cancel->onClick.AddListener(HANDLER(this, RateUsPopupUI::OnCancelClicked));
}

void RateUsPopupUI::OnOkClicked() {
    Application::OpenURL(STORE_PAGE + Application::identifier());
    Hide(false);
}

void RateUsPopupUI::OnCancelClicked() { Hide(false); }

}  // namespace Vantu::UI
