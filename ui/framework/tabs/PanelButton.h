#pragma once
#include "core/entity/Element.h"

#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <cstdint>
#include <functional>
#include <vector>

class Button;
class FieldVisitor;
class GameObject;
class RectTransform;

namespace Vantu {
class VEventBase;
}

namespace Vantu::UI {

class NotificationTracker;

/// One button of a tab bar. Selected, it shows its selected look and grows
/// to M / F of the bar's width M (the screen's reference width, at most
/// 1100); the N − 1 others share the rest evenly, so together they fill M.
/// A width change is instant or a 0.3 s ease-out tween advancing a fixed
/// step per frame. Its notification badges refresh when its look changes.
class PanelButton : public Element {
public:
    static constexpr float MAX_BAR_WIDTH = 1100.0f;
    static constexpr float RESIZE_TIME = 0.3f;

    /// Collects the badges among its children (inactive ones too), gives
    /// them `notification`, and makes a press call `onClick` with this button.
    virtual void Init(std::function<void(PanelButton*)> onClick, std::function<bool()> notification);
    /// Called at the end of every SetSelected that changed something.
    virtual void OnSelected() {}
    /// Switches the look and the width. Nothing when the state is unchanged
    /// and `instant` is false; `instant` re-applies look and width at once.
    virtual void SetSelected(bool selected, bool instant);
    /// Whether the bar may select this button.
    virtual bool IsAvailable() const { return _available; }
    virtual float GetButtonHeight() const { return 200.0f; }
    virtual float GetSelectedSizeFactor() const { return 3.7f; }
    virtual float GetButtonsCount() const { return 5.0f; }

    /// Every badge's function becomes `notification`, then each refreshes.
    void SetTracker(const std::function<bool()>& notification);
    /// Every badge refreshes on every one of `events` (nulls skipped).
    void AddUpdateEvents(const std::vector<VEventBase*>& events);
    void SetAvailable(bool available) { _available = available; }
    bool IsSelected() const { return _isSelected; }
    bool IsUpdateInProgress() const { return _isUpdateInProgress; }
    /// The width this button has, selected or not, on the current screen.
    float GetWidth(bool selected) const;

    ::RectTransform* RectTransform();

    /// Gives the button back, then drops the press listeners added in code.
    void OnReturnedToPool() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "PanelButton"; }

protected:
    bool _available = true;
    Ref<::Button> _button;
    Ref<GameObject> _selectedContainer;
    Ref<GameObject> _unselectedContainer;
    std::vector<Ref<NotificationTracker>> _notificationTrackers;

private:
    void UpdateTrackers();
    void ApplySize(float width);
    void ResizeTo(float width, bool instant);

    bool _isSelected = false;
    bool _isUpdateInProgress = false;
    TweenPtr _animationTween;
    Ref<::RectTransform> _rectTransform;
    std::uintptr_t _clickToken = 0;
};

}  // namespace Vantu::UI
