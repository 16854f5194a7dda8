/*
 * Records the starting scales once in Awake, then rescales the targets from those records in every
 * LateUpdate, so rounding errors do not build up.
 */
#include "ui/widgets/tweens/ScaleTransmitter.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(ScaleTransmitter, UIElement, targets)

void ScaleTransmitter::Awake() {
    UIElement::Awake();
    _myInitialScale = transform()->localScale();
    _initialScales.clear();
    for (const Ref<::RectTransform>& target : targets) {
        if (const ::RectTransform* rect = target.Get()) {
            _initialScales.emplace_back(rect->localScale());
        } else {
            // The empty entry keeps both lists aligned by index.
            _initialScales.emplace_back();
        }
    }
}

void ScaleTransmitter::LateUpdate() {
    if (targets.empty()) return;
    const float initialLength = _myInitialScale.magnitude();
    if (initialLength <= 0.0f) return;
    // Own scale going from (1, 1, 1) to (2, 2, 2) gives 2, so a target recorded at 0.5 is set to
    // 1.
    const float factor = transform()->localScale().magnitude() / initialLength;
    for (std::size_t i = 0; i < targets.size() && i < _initialScales.size(); ++i) {
        ::RectTransform* rect = targets[i].Get();
        if (rect == nullptr || !_initialScales[i]) continue;
        rect->SetLocalScale(*_initialScales[i] * factor);
    }
}

}  // namespace Vantu::UI
