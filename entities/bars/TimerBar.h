#pragma once
#include "entities/bars/MortalEntityBar.h"

#include "core/services/tweens/Tween.h"

namespace Vantu::Entities::Bars {

/// A countdown over its owner: its progress falls from 1 to 0 over the
/// time it was started with, then it stays shown, empty, until the owner
/// dies or gives its bars back.
class TimerBar : public MortalEntityBar {
public:
    /// Starts the countdown of `time` seconds (scaled time).
    void Init(float time);
    Vector3 GetBarPosition() const override;
    float GetTargetProgress() const override { return _progress; }

    int GetPoolStartElementsCount() const override { return 2; }
    void OnReturnedToPool() override;

protected:
    bool ShouldShow() const override;
    bool ShouldHide() const override { return OwnerExistsAndDead(); }

    float _progress = 0.0f;
    TweenPtr _tween;
};

class TimerBar2D : public Bar2D<TimerBar> {
public:
    /// A countdown ranges its fill over 0 .. 1 whatever its owner's health.
    void SetMortalEntity(MortalEntity* owner) override;
};

}  // namespace Vantu::Entities::Bars
