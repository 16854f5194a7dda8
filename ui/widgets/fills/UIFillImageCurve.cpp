#include "ui/widgets/fills/UIFillImageCurve.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(UIFillImageCurve, UIFillImage, _fillCurve, _fillTime, _animateMode)

void UIFillImageCurve::OnEnable() {
    UIFillImage::OnEnable();
    _inited = false;
    _prevTargetValue.reset();
}

void UIFillImageCurve::ShowFill01(float value01) {
    if (_prevTargetValue == value01) return;  // already there or on the way
    StopRoutine(_fillRoutine);
    // A fill on an inactive object cannot run its routine: it jumps instead.
    if (_inited && gameObject()->activeInHierarchy() && AllowsAnimation(value01)) {
        _prevTargetValue = value01;
        _fillRoutine = StartRoutine(FillRoutine(value01));
        return;
    }
    Jump(value01);
}

bool UIFillImageCurve::AllowsAnimation(float value01) const {
    switch (_animateMode) {
        case AnimateMode::Always:
            return value01 != _currentValue;
        case AnimateMode::IfBigger:
            return value01 > _currentValue;
        case AnimateMode::IfLess:
            return value01 < _currentValue;
    }
    return false;
}

void UIFillImageCurve::Jump(float value01) {
    _inited = true;
    _currentValue = value01;
    _prevTargetValue = value01;
    UpdateImageFill(value01);
}

Routine UIFillImageCurve::FillRoutine(float target) {
    const float start = _currentValue;
    float time = 0.0f;
    // The first step runs in the frame of the call, the last in the frame
    // the curve's time reaches 1.
    while (true) {
        time = _fillTime > 0.0f ? time + Time::deltaTime() / _fillTime : 1.0f;
        const float value = Mathf::Clamp01(start + (target - start) * _fillCurve.Evaluate(time));
        _currentValue = value;
        UpdateImageFill(value);
        if (time >= 1.0f) break;
        co_await NextFrame{};
    }
}

}  // namespace Vantu::UI
