#include "ui/widgets/fills/UIFillBase.h"

#include <engine/math/Mathf.h>

namespace Vantu::UI {

void UIFillBase::SetMinMaxValue(float minValue, float maxValue) {
    MinValue = minValue;
    MaxValue = maxValue;
}

void UIFillBase::UpdateFill(float value) {
    // An empty range has no inside: values at or above it are full, below it empty.
    const float range = MaxValue - MinValue;
    const float value01 = range != 0.0f ? Mathf::Clamp01((value - MinValue) / range) : (value >= MaxValue ? 1.0f : 0.0f);
    UpdateFill01(value01);
}

void UIFillBase::UpdateFill01(float) {}

}  // namespace Vantu::UI
