/*
 * Builds each fade step as a 0-to-1 tween that blends the group's opacity towards the step's
 * target. Awake finds the group and selects unscaled time, and has to run before StartAnimation,
 * since the steps take their copy of the group reference while the sequence is built.
 */
#include "ui/widgets/tweens/TweenAnimationAlphaUI.h"

#include "core/services/tweens/TweenExtensions.h"

#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/CanvasGroup.h>

#include <memory>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(TweenAnimationAlphaUI, TweenAnimation, startvalue)

void TweenAnimationAlphaUI::Awake() {
    TweenAnimation::Awake();
    TweenExtensions::GetData(this).UpdateType = UpdateType::Unscaled;
    canvasGroup = GetComponent<::CanvasGroup>();
}

void TweenAnimationAlphaUI::StartAnimation() {
    TweenAnimation::StartAnimation();
    // The steps read their start when they begin, after this.
    if (::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(startvalue);
}

TweenPtr TweenAnimationAlphaUI::GetTweenAnimation(TweenAnimationData tweenData) {
    // Shared by both callbacks: OnStart writes the opacity found when the step begins, and the
    // update blends from it.
    auto start = std::make_shared<float>(0.0f);
    Ref<::CanvasGroup> group = canvasGroup;
    const float target = tweenData.value.x;
    return TweenExtensions::TweenTo01(this, tweenData.animationTime,
                                      [group, start, target](float v) {
                                          if (::CanvasGroup* g = group.Get()) {
                                              // From 0.2 to a target of 1, v = 0.5 gives 0.6.
                                              g->SetAlpha(Mathf::Lerp(*start, target, v));
                                          }
                                      })
        ->SetEase(tweenData.ease)
        ->OnStart([group, start] {
            if (::CanvasGroup* g = group.Get()) *start = g->alpha();
        });
}

}  // namespace Vantu::UI
