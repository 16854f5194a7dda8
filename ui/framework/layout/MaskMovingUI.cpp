/*
 * Stretches mask and content each frame and cancels the mask's offsets on the content. Working in
 * `LateUpdate` picks up offsets set during the same frame's updates.
 */
#include "ui/framework/layout/MaskMovingUI.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(MaskMovingUI, Entity, _childRect)

void MaskMovingUI::Awake() {
    Entity::Awake();
    _cachedRect = dynamic_cast<RectTransform*>(transform());
}

void MaskMovingUI::SetOffset(Vector2 offsetMin, Vector2 offsetMax) {
    RectTransform* mask = _cachedRect.Get();
    if (mask == nullptr) return;
    mask->SetOffsetMin(offsetMin);
    mask->SetOffsetMax(offsetMax);
}

void MaskMovingUI::LateUpdate() {
    RectTransform* mask = _cachedRect.Get();
    if (mask == nullptr) return;
    mask->SetAnchorMin(Vector2(0.0f, 0.0f));
    mask->SetAnchorMax(Vector2(1.0f, 1.0f));
    RectTransform* child = _childRect.Get();
    if (child == nullptr) return;
    child->SetAnchorMin(Vector2(0.0f, 0.0f));
    child->SetAnchorMax(Vector2(1.0f, 1.0f));
    // A mask offset of (30, 0) gives the child (-30, 0), which puts its edge back on that of the
    // mask's parent when the child sits directly under the mask.
    child->SetOffsetMin(mask->offsetMin() * -1.0f);
    child->SetOffsetMax(mask->offsetMax() * -1.0f);
}

}  // namespace Vantu::UI
