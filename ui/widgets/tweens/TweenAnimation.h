#pragma once
#include "core/entity/Entity.h"
#include "ui/widgets/tweens/TweenAnimationData.h"

#include "core/services/tweens/Tween.h"

#include <vector>

namespace Vantu::UI {

/// Plays its configured steps as one looping sequence from every enable of
/// its object: a start delay, each step followed by its own pause, then a
/// pause between cycles. Loops are incremental, so each repetition picks up
/// the property where the previous one left it. A disable stops the
/// sequence; the next enable builds a new one. Subclasses say what a step
/// animates.
class TweenAnimation : public Entity {
public:
    /// Builds and starts the sequence.
    virtual void StartAnimation();
    /// One step's tween, built by the subclass.
    virtual TweenPtr GetTweenAnimation(TweenAnimationData tweenData) = 0;

    float startDelay = 0.0f;
    float delayBetweenCycle = 0.0f;
    /// -1 repeats for as long as the object stays active.
    int loopsCount = -1;
    std::vector<TweenAnimationData> animations;
    TweenPtr mySequence;

    VANTU_FIELDS(Entity, startDelay, delayBetweenCycle, loopsCount, animations)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantu::UI
