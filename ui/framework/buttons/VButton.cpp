/*
 * Extends the toolkit button with a choice of when a click counts: on pointer down, on release, or
 * after a delay. Each way runs Press, Feedback and Animate in that order, and the last two check
 * interactability again, so a Press that leaves the button not interactable also silences them.
 * Clicked and _delayClick track the one delayed click that may be pending.
 */
#include "ui/framework/buttons/VButton.h"

#include "core/services/tweens/ComponentLookup.h"
#include "core/services/tweens/TweenExtensions.h"
#include "ui/framework/buttons/ButtonFeedback.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/ui/RectTransform.h>

#include <typeinfo>

namespace Vantu::UI {

// Only a request for exactly Behaviour is answered with the button itself; other types go to the
// lookup on the game object.
Component* VButton::GetComponent(std::type_index type) {
    if (type == std::type_index(typeid(Behaviour))) return this;
    return FindComponentOfType(gameObject(), type);
}

::RectTransform* VButton::RectTransform() {
    if (_rectTransform == nullptr) _rectTransform = dynamic_cast<::RectTransform*>(transform());
    return _rectTransform.Get();
}

void VButton::OnPointerDown(PointerEventData& eventData) {
    if (OnPointerDownClick) {
        Press();
        Feedback();
        Animate(PointerClick);
    } else {
        Button::OnPointerDown(eventData);
    }
    Animate(PointerDown);
}

void VButton::OnPointerUp(PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    Animate(PointerUp);
}

void VButton::OnPointerClick(PointerEventData& eventData) {
    // With a click on pointer down the release has nothing left to do.
    if (!IsInteractable() || OnPointerDownClick) return;
    if (ClickDelayInS > 0.0f) {
        if (Clicked) return;
        // Marked before the start, so a release inside the routine's first
        // step could never start a second one.
        Clicked = true;
        _delayClick = StartRoutine(DelayClick(eventData, ClickDelayInS));
        return;
    }
    Press();
    Feedback();
    if (IsActive()) Animate(PointerClick);
}

void VButton::OnEnable() {
    Button::OnEnable();
    transform()->SetLocalScale(DEFAULT_SCALE);
}

void VButton::OnDisable() {
    // A stopped routine never reaches its own reset of the flag, and a flag left set would make
    // every later delayed click return early.
    Clicked = false;
    StopRoutine(_delayClick);
    Button::OnDisable();
}

// The event data is taken by value because the routine outlives the call that supplied it. The
// wait runs on real time, so a changed time scale does not stretch it.
Routine VButton::DelayClick(PointerEventData eventData, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    Clicked = false;
    Press();
    Feedback();
    Animate(PointerClick);
}

void VButton::Feedback() {
    if (DisableFeedback || !IsInteractable()) return;
    ButtonFeedback::Haptic(HapticType);
    const AudioServiceData* sound = UseCustomSound ? &CustomSound : ButtonFeedback::CommonButtonSound();
    if (sound != nullptr) ButtonFeedback::PlayOnUISource(*sound);
}

void VButton::Animate(const AnimationData& data) {
    // An AnimationTime of zero or less switches that one animation off.
    if (data.AnimationTime <= 0.0f || !IsInteractable() || AnimationType != ButtonAnimationType::Scale) return;
    const float target = data.TargetValue;
    TweenExtensions::TweenScale(this, Vector3(target, target, target), data.AnimationTime);
}

}  // namespace Vantu::UI
