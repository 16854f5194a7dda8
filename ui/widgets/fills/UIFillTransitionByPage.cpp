/*
 * Turns the horizontal scroll position of a paged view into the proportion of the nearest page and
 * shows it through UpdateFill01, so the fill's value range plays no part. Awake subscribes to the
 * view's changes and OnDestroy unsubscribes, both with the same handler.
 */
#include "ui/widgets/fills/UIFillTransitionByPage.h"

#include "core/util/ExtensionMethods.h"
#include "ui/framework/layout/ScrollRectPages.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIFillTransitionByPage, UIFillTransition, _scrollRectPages)

void UIFillTransitionByPage::Awake() {
    UIFillTransition::Awake();
    if (ScrollRectPages* pages = _scrollRectPages.Get()) {
        pages->onValueChanged.AddListener(HANDLER(this, UIFillTransitionByPage::OnScrollChanged));
    }
}

void UIFillTransitionByPage::OnDestroy() {
    if (ScrollRectPages* pages = _scrollRectPages.Get()) {
        pages->onValueChanged.RemoveListener(HANDLER(this, UIFillTransitionByPage::OnScrollChanged));
    }
    UIFillTransition::OnDestroy();
}

void UIFillTransitionByPage::OnScrollChanged(Vector2 normalizedPosition) {
    const ScrollRectPages* pages = _scrollRectPages.Get();
    if (pages == nullptr) return;
    const float step = pages->ContentNormalizedStep();
    // A view with fewer than two pages has no step: its one page is the start.
    const float value01 =
        step > 0.0f ? step * static_cast<float>(ExtensionMethods::RoundToInt(normalizedPosition.x / step)) : 0.0f;
    UpdateFill01(value01);
}

}  // namespace Vantu::UI
