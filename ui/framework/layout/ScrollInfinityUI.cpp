/*
 * Advances a texture offset each frame and writes it to the raw image, keeping the width and
 * height read in `Awake`.
 */
#include "ui/framework/layout/ScrollInfinityUI.h"

#include <engine/loop/Time.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RawImage.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ScrollInfinityUI, Behaviour, _velocity)

void ScrollInfinityUI::Awake() {
    _raw = GetComponent<RawImage>();
    if (const RawImage* raw = _raw.Get()) _rect = raw->uvRect();
}

void ScrollInfinityUI::OnEnable() {
    // Each enable restarts the scroll at zero, whatever offset the image had.
    _rect.x = 0.0f;
    _rect.y = 0.0f;
}

float ScrollInfinityUI::Wrap(float offset) {
    // 1.02 becomes 0.02. One subtraction is enough while a frame's step is at most 1.
    if (offset > CLAMP_VALUE) return offset - CLAMP_VALUE;
    if (offset < -CLAMP_VALUE) return offset + CLAMP_VALUE;
    return offset;
}

void ScrollInfinityUI::Update() {
    RawImage* raw = _raw.Get();
    if (raw == nullptr) return;
    const float dt = Time::deltaTime();
    _rect.y = Wrap(_rect.y + _velocity.y * dt);
    _rect.x = Wrap(_rect.x + _velocity.x * dt);
    raw->SetUVRect(Rect(_rect.x, _rect.y, _rect.width, _rect.height));
}

}  // namespace Vantu::UI
