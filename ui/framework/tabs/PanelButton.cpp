/*
 * Runs one tab button: its click listener, its notification badges, its selected look and its
 * animated width. Init must come first, since it collects the trackers that the other badge
 * methods loop over. SetSelected then drives the rest: it swaps the two containers, refreshes the
 * badges and resizes the button through ResizeTo and ApplySize.
 */
#include "ui/framework/tabs/PanelButton.h"

#include "core/events/VEventBase.h"
#include "core/services/tweens/TweenExtensions.h"
#include "ui/framework/tabs/NotificationTracker.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/widgets/Button.h>

#include <algorithm>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(PanelButton, Element, _available, _button, _selectedContainer, _unselectedContainer)

void PanelButton::Init(std::function<void(PanelButton*)> onClick, std::function<bool()> notification) {
    _notificationTrackers.clear();
    if (GameObject* object = gameObject()) {
        // Passing true includes inactive objects: a badge hides by deactivating its object, so a
        // hidden one would otherwise be missed.
        for (NotificationTracker* tracker : object->GetComponentsInChildren<NotificationTracker>(true)) {
            _notificationTrackers.emplace_back(tracker);
        }
    }
    // An empty notification is passed on too, which hides the badges. This comes before the early
    // returns, so a button without a click callback still gets its badges set up.
    SetTracker(notification);
    if (!onClick) return;
    ::Button* button = _button.Get();
    if (button == nullptr) return;
    // A token per Init, so a second Init adds its own listener beside the first.
    button->onClick.AddListener(Handler<>::Closure(
        this, ++_clickToken, [this, onClick = std::move(onClick)] { onClick(this); }, "PanelButton.onClick"));
}

void PanelButton::SetTracker(const std::function<bool()>& notification) {
    for (const Ref<NotificationTracker>& tracker : _notificationTrackers) {
        if (NotificationTracker* live = tracker.Get()) live->Init(notification);
    }
}

// Reaches only the trackers found by the last Init, so calling it earlier subscribes nothing.
void PanelButton::AddUpdateEvents(const std::vector<VEventBase*>& events) {
    for (const Ref<NotificationTracker>& tracker : _notificationTrackers) {
        NotificationTracker* live = tracker.Get();
        if (live == nullptr) continue;
        for (VEventBase* event : events) live->SetUpdateEvent(event);
    }
}

// The selected button takes the bar's width divided by the size factor and the others share the
// rest equally. With a bar of 800, a factor of 1.6 and 3 buttons, the selected one gets 500 and
// the other two (800 - 500) / 2 = 150 each, filling the bar exactly. GetButtonsCount() must be
// greater than 1, as the divisor is the count minus one.
float PanelButton::GetWidth(bool selected) const {
    const float barWidth = std::min(UIHelper::GetScreenWidth(), MAX_BAR_WIDTH);
    const float selectedWidth = barWidth / GetSelectedSizeFactor();
    if (selected) return selectedWidth;
    return (barWidth - selectedWidth) / (GetButtonsCount() - 1.0f);
}

void PanelButton::SetSelected(bool selected, bool instant) {
    const bool wasSelected = _isSelected;
    // Stored before the badges refresh, so a tracker function that reads the selection sees the
    // new state.
    _isSelected = selected;
    // An unchanged state is skipped only when animated; an instant call applies looks and size
    // again, as when a tab bar opens on a button that is already selected.
    if (wasSelected == selected && !instant) return;
    if (GameObject* look = _selectedContainer.Get()) look->SetActive(selected);
    if (GameObject* look = _unselectedContainer.Get()) look->SetActive(!selected);
    // Badges that hide on the selected tab follow the new state.
    UpdateTrackers();
    ResizeTo(GetWidth(selected), instant);
    // Runs for a deselection as well, so an override must check the state itself.
    OnSelected();
}

void PanelButton::UpdateTrackers() {
    for (const Ref<NotificationTracker>& tracker : _notificationTrackers) {
        if (NotificationTracker* live = tracker.Get()) live->UpdateState();
    }
}

void PanelButton::ResizeTo(float width, bool instant) {
    _isUpdateInProgress = true;
    if (instant) {
        ApplySize(width);
        _isUpdateInProgress = false;
        return;
    }
    // Without this stop, the earlier tween would go on writing its own widths against the new one.
    if (_animationTween) _animationTween->Stop();
    ::RectTransform* rect = RectTransform();
    // Starts from the width on screen, so a resize interrupted halfway continues without a jump.
    const float start = rect != nullptr ? rect->rect().width : width;
    // The callbacks hold a weak reference and do nothing once the button is gone.
    Ref<PanelButton> self(this);
    _animationTween = TweenExtensions::TweenTo01(this, RESIZE_TIME,
                                                 [self, start, width](float v) {
                                                     if (PanelButton* live = self.Get()) {
                                                         // From 150 to 500, a v of 0.5 gives a width of 325.
                                                         live->ApplySize(Mathf::Lerp(start, width, v));
                                                     }
                                                 })
                          ->SetEase(Ease::OutCubic)
                          ->SetUpdate(UpdateType::Constant)
                          ->OnComplete([self] {
                              if (PanelButton* live = self.Get()) live->_isUpdateInProgress = false;
                          });
}

void PanelButton::ApplySize(float width) {
    ::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    rect->SetSizeWithCurrentAnchors(::RectTransform::Axis::Horizontal, width);
    // The height is set with every width step, so it follows GetButtonHeight() of the subclass.
    rect->SetSizeWithCurrentAnchors(::RectTransform::Axis::Vertical, GetButtonHeight());
}

::RectTransform* PanelButton::RectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

void PanelButton::OnReturnedToPool() {
    Element::OnReturnedToPool();
    // Init adds a listener each time, so without this a reused button would still call its
    // previous owner's callback. It clears every listener on the button, including those added
    // elsewhere.
    if (::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace Vantu::UI
