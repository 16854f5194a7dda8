#include "ui/widgets/tweens/TweenAnimation.h"

#include "core/services/tweens/TweenExtensions.h"

namespace Vantu::UI {

void TweenAnimation::OnEnable() {
    Entity::OnEnable();
    StartAnimation();
}

void TweenAnimation::OnDisable() {
    Entity::OnDisable();
    // Deactivating the object ends the run by itself; disabling only this
    // component must too, or the next enable would run a second sequence.
    if (mySequence) mySequence->Stop();
    mySequence.reset();
}

void TweenAnimation::StartAnimation() {
    std::vector<TweenPtr> tweens;
    if (startDelay > 0.0f) tweens.push_back(TweenExtensions::TweenDelay(this, startDelay));
    for (const TweenAnimationData& step : animations) {
        tweens.push_back(GetTweenAnimation(step));
        if (step.delayAfterFinish > 0.0f) tweens.push_back(TweenExtensions::TweenDelay(this, step.delayAfterFinish));
    }
    if (delayBetweenCycle > 0.0f) tweens.push_back(TweenExtensions::TweenDelay(this, delayBetweenCycle));
    if (mySequence) mySequence->Stop();
    mySequence = TweenExtensions::TweenSequence(this, std::move(tweens))->SetLoops(loopsCount, LoopType::Increment);
}

}  // namespace Vantu::UI
