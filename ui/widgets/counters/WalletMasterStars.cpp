/*
 * Slides the stars counter in and out along x and adds game events to the base flight. Both slides
 * follow one pattern: StopSlides ends what is running and raises `_slideId`, then a new tween
 * captures that id and moves the rect only while the id is still current. `_hideInProgress` is set
 * when a slide-out starts and cleared by a show or by the callback that ends the sequence. The
 * delayed hide only waits, then enters the plain HideAnimated.
 */
#include "ui/widgets/counters/WalletMasterStars.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/ScreenUI.h"
#include "ui/widgets/icons/ObjectToBarKinds.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

#include <utility>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(WalletMasterStars, WalletMaster, _tweenRect, _tweenCurve, TweenDuration)

void WalletMasterStars::Show() {
    if (Count() <= 0) return;
    SetActive(true);
    StopSlides();
    _hideInProgress = false;
    // An interrupted slide can leave the rect anywhere between -400 and 0; 0 is the resting place.
    SetSlideX(0.0f);
}

void WalletMasterStars::ShowAnimated() {
    WalletMaster::Show();
    // A slide-out still under way would hide the counter once it ends.
    StopSlides();
    SetSlideX(-SLIDE_DISTANCE);
    _hideInProgress = false;
    // Has to be read after StopSlides, which raises the id: with a value taken earlier, every step
    // of the new slide would be ignored as outdated.
    const int slideId = _slideId;
    TweenPtr slide = TweenExtensions::TweenTo01(this, TweenDuration, [this, slideId](float t) {
        // For t from 0 to 1 this runs from -400 to 0; at t = 0.25 it gives 0.25 * 400 - 400 =
        // -300.
        if (slideId == _slideId) SetSlideX(t * SLIDE_DISTANCE - SLIDE_DISTANCE);
    });
    slide->SetEase(_tweenCurve);
    _showTween = TweenExtensions::TweenSequence(this, {slide});
}

void WalletMasterStars::HideAnimated() {
    if (IsMenuScreenActive()) return;
    SetSlideX(0.0f);
    _hideInProgress = true;
    StopSlides();
    const int slideId = _slideId;
    TweenPtr slide = TweenExtensions::TweenTo01(this, TweenDuration, [this, slideId](float t) {
        // The mirror of the slide-in: t = 0.25 gives -100, t = 1 gives -400.
        if (slideId == _slideId) SetSlideX(-SLIDE_DISTANCE * t);
    });
    slide->SetEase(_tweenCurve);
    // Runs as the second step of the sequence, so the counter is deactivated only after it has
    // slid out. The flag drops after Hide, which means HideInProgress still answers true while
    // Hide ends the flows.
    TweenPtr hide = TweenExtensions::TweenCallback(this, [this] {
        Hide();
        _hideInProgress = false;
    });
    _hideTween = TweenExtensions::TweenSequence(this, {slide, hide});
}

// A new delay replaces a pending one, as both live in `_hideTween`; any StopSlides, for instance
// from a show, stops it too. The menu screen is checked twice, here and again by HideAnimated when
// the delay has run out.
void WalletMasterStars::HideAnimated(float timeDelay) {
    if (IsMenuScreenActive()) return;
    if (_hideTween) _hideTween->Stop();
    _hideTween = TweenExtensions::TweenDelay(this, timeDelay);
    _hideTween->OnComplete([this] { HideAnimated(); });
}

Routine WalletMasterStars::AnimatedWalletFly(int count, int particleCount, Vector2 startPosition,
                                             Vector2 finishPosition, Callback callBack, float offsetFactor,
                                             ProgressCallback incomeProgress, ::RectTransform* finishRect) {
    // Wraps the caller's progress callback, which may be empty, so the event follows each progress
    // report. The event carries the `count` of the whole flow, not the share that has just landed.
    ProgressCallback announced = [incomeProgress, count](float progress) {
        if (incomeProgress) incomeProgress(progress);
        Raise(GameEvents::OnWalletStarsAdded, count);
    };
    Routine flight = WalletMaster::AnimatedWalletFly(count, particleCount, startPosition, finishPosition,
                                                     std::move(callBack), offsetFactor, std::move(announced),
                                                     finishRect);
    co_await flight;
    // Reached only once the awaited base flight has returned, hence after the progress events it
    // raised on the way.
    Raise(GameEvents::OnWalletStarsDestinated);
}

ObjectToBarUI* WalletMasterStars::GetWalletToBar() {
    IPoolService* pools = Services::Pools();
    return pools != nullptr ? pools->TakeElement<StarToBarUI>() : nullptr;
}

void WalletMasterStars::ClearWalletsToBarPool() {
    if (IPoolService* pools = Services::Pools()) pools->ClearPool<StarToBarUI>();
}

// Without a UI service this answers false, so the hides go ahead.
bool WalletMasterStars::IsMenuScreenActive() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return false;
    ScreenUI* screen = ui->GetCurrentScreen();
    return KindOf(screen) == PanelKind::Menu && screen->isActiveAndEnabled();
}

void WalletMasterStars::SetSlideX(float x) {
    if (::RectTransform* rect = _tweenRect.Get()) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void WalletMasterStars::StopSlides() {
    // A stopped sequence still finishes the slide it has begun; that slide
    // must no longer move the counter, so a show leaves it in place.
    ++_slideId;
    if (_hideTween) _hideTween->Stop();
    _hideTween.reset();
    if (_showTween) _showTween->Stop();
    _showTween.reset();
}

}  // namespace Vantu::UI
