#pragma once
#include "ui/framework/panels/BaseUI.h"

#include "core/services/tweens/Tween.h"
#include "core/types/PanelKind.h"

#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

/// Anything the UI controller shows and hides as a whole. A show or hide is
/// immediate, or waits its animation time in real seconds while the
/// subclass plays its own animation from the start hooks. Subclasses only
/// override the hooks; the panel is switched on and off through Show, Hide
/// and SetActive.
class PanelUI : public BaseUI {
public:
    /// Subscribe, then OnInit. The UI controller calls it once, right after
    /// creating the panel and before the panel is ever activated.
    void Init();

    /// Called once by Init.
    virtual void OnInit() {}
    virtual void Show(bool animated);
    virtual void Hide(bool animated);
    /// The show has finished.
    virtual void OnShowed() {}
    /// The hide has finished: clears the shown flag.
    virtual void OnHidden();
    virtual void OnShowAnimationStarted() {}
    virtual void OnHideAnimationStarted() {}

    /// What this panel is to the systems that react to it; each screen and
    /// popup class names its own.
    virtual PanelKind Kind() const { return PanelKind::None; }

    /// True from the start of Show until a hide has finished.
    bool IsShowed() const { return _isShowed; }

    /// Fades the canvas group from fully visible to invisible over `duration`
    /// real seconds on the shared tween host; at once for 0 or less.
    void AnimatePanelAlphaToZero(float duration);
    /// Fades from invisible to fully visible, likewise.
    void AnimatePanelAlphaToOne(float duration);

    /// Real seconds an animated show waits before OnShowed.
    float ShowAnimationTime = 0.0f;
    /// Real seconds an animated hide waits before deactivating.
    float HideAnimationTime = 0.0f;

    VANTU_FIELDS(BaseUI, ShowAnimationTime, HideAnimationTime)

private:
    void AnimatePanelAlpha(float duration, bool toOne);
    /// Stops the delay of an animated show or hide still under way, so a
    /// later Show or Hide is not undone when the earlier one's delay ends.
    void StopPendingDelay();

    bool _isShowed = false;
    TweenPtr _pendingDelay;
};

}  // namespace Vantu::UI
