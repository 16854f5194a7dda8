#pragma once
#include "core/services/tweens/Tween.h"
#include "ui/widgets/counters/WalletMaster.h"

#include <engine/math/AnimationCurve.h>

namespace Vantu::UI {

/// The stars counter. It is shown only while it holds stars, slides in from
/// the left and out again (on real time, as its own tweenable), and tells
/// the game about every landing and the end of each flight.
class WalletMasterStars : public WalletMaster {
public:
    /// How far to the left the counter sits when slid out.
    static constexpr float SLIDE_DISTANCE = 400.0f;

    /// Nothing while it holds no stars; otherwise shown in place at once,
    /// ending a slide-out under way.
    void Show() override;
    /// Slides in from the left.
    void ShowAnimated();
    /// Slides out to the left, then hides; nothing while the menu screen is
    /// active.
    void HideAnimated();
    /// HideAnimated after `timeDelay` seconds (nothing on the menu screen).
    void HideAnimated(float timeDelay);
    /// Raises the stars-added event at every landing and the destinated
    /// event when the flight ends.
    Routine AnimatedWalletFly(int count, int particleCount, Vector2 startPosition, Vector2 finishPosition,
                              Callback callBack, float offsetFactor, ProgressCallback incomeProgress,
                              ::RectTransform* finishRect) override;
    WalletType GetWalletType() const override { return WalletType::Stars; }
    ObjectToBarUI* GetWalletToBar() override;
    void ClearWalletsToBarPool() override;

    /// From the start of a slide-out until it has hidden the counter or a
    /// show has cut it short.
    bool HideInProgress() const { return _hideInProgress; }

    float TweenDuration = 0.2f;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WalletMasterStars"; }

private:
    static bool IsMenuScreenActive();
    void SetSlideX(float x);
    void StopSlides();

    Ref<::RectTransform> _tweenRect;
    AnimationCurve _tweenCurve;
    bool _hideInProgress = false;
    TweenPtr _hideTween;
    TweenPtr _showTween;
    /// Only the latest slide moves the counter.
    int _slideId = 0;
};

}  // namespace Vantu::UI
