#pragma once
#include "ui/widgets/fills/UIFillImage.h"

#include <engine/loop/Routine.h>
#include <engine/math/AnimationCurve.h>

#include <optional>

namespace Vantu::UI {

/// An image fill that moves to a new proportion along a curve over a short
/// time instead of jumping, in the directions its mode allows (a bar that
/// only animates while it grows, say). The first proportion after every
/// enable is shown at once. It always shows the proportion it was given on
/// its own image; a reverted input reaches only its additive fills.
class UIFillImageCurve : public UIFillImage {
public:
    enum class AnimateMode { Always = 0, IfBigger = 1, IfLess = 2 };

    static constexpr float DEFAULT_FILL_TIME = 0.3f;

    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;
    void ShowFill01(float value01) override;

private:
    bool AllowsAnimation(float value01) const;
    void Jump(float value01);
    Routine FillRoutine(float target);

    AnimationCurve _fillCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _fillTime = DEFAULT_FILL_TIME;
    AnimateMode _animateMode = AnimateMode::Always;
    bool _inited = false;
    float _currentValue = 0.0f;
    // Empty until a proportion arrives after an enable: the first one is
    // never taken for a repeat of the last target of an earlier enable.
    std::optional<float> _prevTargetValue;
    RoutineHandle _fillRoutine;
};

}  // namespace Vantu::UI
