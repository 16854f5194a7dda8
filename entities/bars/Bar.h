#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class Graphic;
class RectTransform;

namespace Vantu::UI {
class UIFillBase;
}

namespace Vantu::Entities::Bars {

/// A pooled screen widget that follows a battle entity and shows one value
/// from 0 to 1. Each frame after all updates it re-reads its value (a jump,
/// no smoothing), applies its show/hide rule and, for the screen-space
/// kinds, moves itself over its owner.
class Bar : public Element {
public:
    virtual void Show();
    virtual void Hide();
    virtual void InstantShow();
    virtual void InstantHide();
    virtual void OnTargetProgressChanged();
    virtual void SetProgressToBar(UI::UIFillBase* bar, float progress);
    /// The world point the bar sits over.
    virtual Vector3 GetBarPosition() const = 0;
    virtual float GetTargetProgress() const = 0;
    virtual float GetCurrentProgress() const { return CurrentProgress; }
    virtual void ResetCurrentProgress();
    virtual bool IsShowed() const;

    void OnTakeFromPool() override;
    void LateUpdate() override;

    ::Graphic* Background() const { return _background.Get(); }
    UI::UIFillBase* FillBar() const { return _fillBar.Get(); }
    float CurrentProgress = 0.0f;

    VANTU_DECLARE_FIELDS()

protected:
    /// Whether a hidden bar should be shown / a shown bar hidden now.
    virtual bool ShouldShow() const = 0;
    virtual bool ShouldHide() const = 0;
    /// The screen-space kinds place themselves here.
    virtual void UpdatePosition() {}
    /// Called when the bar is given its owner.
    virtual void OnOwnerSet() {}

    Ref<::Graphic> _background;
    Ref<UI::UIFillBase> _fillBar;
};

/// Screen placement shared by the 2D bars and the level badges: the rect's
/// anchors (min and max) at the viewport point of `world` as the battle's
/// main camera sees it; nothing without a camera.
void PlaceAtViewport(::RectTransform* rect, Vector3 world);

/// Puts a screen-space element under the battle screen and zeroes its offset.
void AttachToBattleScreen(Vantu::Entity* element, ::RectTransform* rect, bool lastSibling);

}  // namespace Vantu::Entities::Bars
