/*
 * Moves one range's segment, label and highlight toward their active or idle look. SetTargets
 * picks the goals and Ease covers part of the remaining way, so the targets must be set first in a
 * frame; the glows switch at once, outside the easing.
 */
#include "battle/screens/finish/MultiplierRange.h"

#include <engine/core/GameObject.h>
#include <engine/math/Mathf.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {
namespace {

// The target has no depth, so the current z scale is kept.
void EaseScale(::RectTransform* rect, const Vector2& target, float fraction) {
    if (rect == nullptr) return;
    const Vector3 scale = rect->localScale();
    rect->SetLocalScale(Vector3::Lerp(scale, Vector3(target.x, target.y, scale.z), fraction));
}

void SetObjectActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

void MultiplierRangeContainer::VisitFields(FieldVisitor& vantuVisitor) {
    VANTU_DETAIL_VISIT_ALL(ColorActive, ColorDeactive, Pivot, Label, SourceHighlight, SourceRangeGlow, SourceLabelGlow,
                           PivotScale, LabelScale)
}

void MultiplierRangeContainer::SetTargets(bool current) {
    PivotScale.y = current ? ACTIVE_PIVOT_SCALE : 1.0f;
    LabelScale = current ? Vector2(ACTIVE_LABEL_SCALE, ACTIVE_LABEL_SCALE) : Vector2(1.0f, 1.0f);
    CurrentColor = current ? ColorActive : ColorDeactive;
}

void MultiplierRangeContainer::Ease(float deltaTime) {
    // A frame of 0.02 gives 25 * 0.02 = 0.5, half the remaining way; from 0.04 up the clamp makes
    // it the whole way, never past it.
    const float fraction = Mathf::Clamp01(LERP_VALUE * deltaTime);
    EaseScale(Pivot.Get(), PivotScale, fraction);
    EaseScale(Label.Get(), LabelScale, fraction);
    if (::Image* highlight = SourceHighlight.Get()) {
        highlight->SetColor(::Color::Lerp(highlight->color(), CurrentColor, Mathf::Clamp01(2.0f * LERP_VALUE * deltaTime)));
    }
}

void MultiplierRangeContainer::SetGlows(bool shown) {
    SetObjectActive(SourceRangeGlow, shown);
    SetObjectActive(SourceLabelGlow, shown);
}

}  // namespace Vantu::UI
