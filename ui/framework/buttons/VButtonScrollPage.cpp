/*
 * Hooks the page turn onto the button's click event after the base `Awake`: a click passes 1 for
 * `ToRightPage`, else -1, and does nothing without a scroll view.
 */
#include "ui/framework/buttons/VButtonScrollPage.h"

#include "ui/framework/layout/ScrollRectPages.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(VButtonScrollPage, VButton, _scrollType, _scrollRectPages)

void VButtonScrollPage::Awake() {
    VButton::Awake();
    onClick.AddListener(HANDLER(this, VButtonScrollPage::TurnPage));
}

void VButtonScrollPage::TurnPage() {
    ScrollRectPages* pages = _scrollRectPages.Get();
    if (pages == nullptr) return;
    pages->JumpTo(_scrollType == ScrollType::ToRightPage ? 1 : -1);
}

}  // namespace Vantu::UI
