#pragma once
#include "ui/widgets/tweens/TweenAnimation.h"

#include <engine/core/Ref.h>

class CanvasGroup;

namespace Vantu::UI {

/// Fades its object's canvas group: each step drives the opacity from where
/// it is to the step's `value.x`. Runs on real time, as UI motion does, and
/// starts every sequence from `startvalue`.
class TweenAnimationAlphaUI : public TweenAnimation {
public:
    void StartAnimation() override;
    TweenPtr GetTweenAnimation(TweenAnimationData tweenData) override;

    float startvalue = 0.0f;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    Ref<::CanvasGroup> canvasGroup;
};

}  // namespace Vantu::UI
