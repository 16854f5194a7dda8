/*
 * Draws a proportion as a circle's fill amount: the base's UpdateFill01 ends in ShowFill01, which
 * turns a reverted value round before UpdateCircleFill writes it.
 */
#include "ui/widgets/fills/UIFillCircle.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Shape.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIFillCircle, UIFillBase, _circle)

float UIFillCircle::GetFillAmount() const {
    const Circle* circle = TargetCircle();
    return circle != nullptr ? circle->fillAmount() : 0.0f;
}

void UIFillCircle::ShowFill01(float value01) { UpdateCircleFill(Shown(value01)); }

void UIFillCircle::UpdateCircleFill(float value01) {
    if (Circle* circle = TargetCircle()) circle->SetFillAmount(value01);
}

Circle* UIFillCircle::TargetCircle() const {
    if (Circle* circle = _circle.Get()) return circle;
    // The circle found here is not kept, so the lookup runs on every call while none is set.
    return GetComponent<Circle>();
}

}  // namespace Vantu::UI
