#include "ui/framework/panels/PanelUI.h"

#include "core/app/Services.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"

#include <engine/core/Ref.h>
#include <engine/ui/CanvasGroup.h>

namespace Vantu::UI {

void PanelUI::Init() {
    Subscribe();
    OnInit();
}

void PanelUI::Show(bool animated) {
    StopPendingDelay();
    _isShowed = true;
    SetActive(true);
    if (animated && ShowAnimationTime > 0.0f) {
        _pendingDelay = TweenExtensions::TweenDelay(this, ShowAnimationTime)->OnComplete([this] {
            _pendingDelay.reset();
            OnShowed();
        });
        OnShowAnimationStarted();
        return;
    }
    OnShowed();
}

void PanelUI::Hide(bool animated) {
    StopPendingDelay();
    if (animated && HideAnimationTime > 0.0f) {
        // The delay runs on this panel, so it dies with it; and on an
        // inactive panel it never starts, so OnHidden never comes.
        _pendingDelay = TweenExtensions::TweenDelay(this, HideAnimationTime)->OnComplete([this] {
            _pendingDelay.reset();
            SetActive(false);
            OnHidden();
        });
        OnHideAnimationStarted();
        return;
    }
    SetActive(false);
    OnHidden();
}

void PanelUI::OnHidden() { _isShowed = false; }

void PanelUI::AnimatePanelAlphaToZero(float duration) { AnimatePanelAlpha(duration, false); }

void PanelUI::AnimatePanelAlphaToOne(float duration) { AnimatePanelAlpha(duration, true); }

void PanelUI::AnimatePanelAlpha(float duration, bool toOne) {
    ::CanvasGroup* group = CanvasGroup();
    if (group == nullptr) return;
    if (duration <= 0.0f) {
        group->SetAlpha(toOne ? 1.0f : 0.0f);
        return;
    }
    // The shared host outlives scene changes, the panel may not: the step
    // reaches the group through a weak reference.
    Ref<::CanvasGroup> target(group);
    ITweenable* host = Services::TweensHost();
    if (host == nullptr) host = this;
    TweenExtensions::TweenTo01(host, duration, [target, toOne](float t) {
        if (::CanvasGroup* live = target.Get()) live->SetAlpha(toOne ? t : 1.0f - t);
    })->SetUpdate(UpdateType::Unscaled);
}

void PanelUI::StopPendingDelay() {
    if (!_pendingDelay) return;
    _pendingDelay->Stop();
    _pendingDelay.reset();
}

}  // namespace Vantu::UI
