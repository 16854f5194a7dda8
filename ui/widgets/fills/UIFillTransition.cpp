/*
 * Moves a marker on a straight line between two anchored positions as the proportion goes from 0
 * to 1. ShowFill01 refreshes the vertical ends if asked to, then places the rectangle that
 * TargetRect finds.
 */
#include "ui/widgets/fills/UIFillTransition.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIFillTransition, UIFillBase, _autoY, _minAnchoredPosition, _maxAnchoredPosition,
                    _rectTransform, _parentRect)

void UIFillTransition::ShowFill01(float value01) {
    if (_autoY) {
        // Only the y parts are replaced; x keeps its set ends. The height is read on each update,
        // so a resized parent counts from the next one.
        _minAnchoredPosition.y = 0.0f;
        if (::RectTransform* parent = ParentRect()) _maxAnchoredPosition.y = parent->rect().height;
    }
    ::RectTransform* rect = TargetRect();
    if (rect == nullptr) return;
    const float q = Mathf::Clamp01(Shown(value01));
    // With ends at y 0 and y 200, q = 0.25 puts the marker at y 50.
    rect->SetAnchoredPosition(_minAnchoredPosition + (_maxAnchoredPosition - _minAnchoredPosition) * q);
}

::RectTransform* UIFillTransition::TargetRect() {
    if (_rectTransform.Get() == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

::RectTransform* UIFillTransition::ParentRect() {
    if (_parentRect.Get() == nullptr && transform()->parent() != nullptr) {
        _parentRect = dynamic_cast<::RectTransform*>(transform()->parent());
    }
    return _parentRect.Get();
}

}  // namespace Vantu::UI
