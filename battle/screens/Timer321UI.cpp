/*
 * Sets the countdown popup's two texts and schedules what follows: one hide, timed by the clip,
 * and four events at fixed delays. The hide tween is kept in a field and replaced by each SetTexts
 * call, while the event delays are not kept.
 */
#include "battle/screens/Timer321UI.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"

#include <engine/animation/Animation.h>

namespace Vantu::UI {

namespace {

constexpr float HIDE_AFTER_CLIP = 1.0f;

/// Raises `event` `delay` real seconds from now. The shared host keeps the
/// countdown going when the popup is hidden or shown again meanwhile.
void RaiseLater(ITweenable* fallbackHost, float delay, VEvent<>** hub) {
    // The popup itself carries the delay only when there is no shared host.
    ITweenable* host = Services::TweensHost();
    if (host == nullptr) host = fallbackHost;
    // Captures the address of the event pointer, so the event is looked up when the delay ends,
    // not when it starts.
    TweenExtensions::TweenDelay(host, delay)->SetUpdate(UpdateType::Unscaled)->OnComplete([hub] { Raise(*hub); });
}

}  // namespace

VANTU_DEFINE_FIELDS(Timer321UI, PopupUI, _firstText, _lastText, _animation)

void Timer321UI::SetTexts(std::string firstText, std::string lastText) {
    StopHideTween();
    FirstText = std::move(firstText);
    LastText = std::move(lastText);
    if (::Text* first = _firstText.Get()) first->SetText(FirstText);
    if (::Text* last = _lastText.Get()) last->SetText(LastText);

    // A clip of 5 seconds hides the popup after 6, and a missing clip after 1.
    _hideTween = TweenExtensions::TweenDelay(this, ClipLength() + HIDE_AFTER_CLIP)->OnComplete([this] {
        // The handle is dropped before Hide, so a finished tween is not kept.
        _hideTween.reset();
        Hide(false);
    });
    RaiseLater(this, 2.0f, &GameEvents::OnCastleLootingTimer3);
    RaiseLater(this, 3.0f, &GameEvents::OnCastleLootingTimer2);
    RaiseLater(this, 4.0f, &GameEvents::OnCastleLootingTimer1);
    RaiseLater(this, 5.0f, &GameEvents::OnCastleLootingTimer0);
}

float Timer321UI::ClipLength() const {
    const ::Animation* animation = _animation.Get();
    if (animation == nullptr) return 0.0f;
    const AnimationState* clip = animation->state(animation->clip());
    return clip != nullptr ? clip->length() : 0.0f;
}

void Timer321UI::StopHideTween() {
    if (!_hideTween) return;
    _hideTween->Stop();
    _hideTween.reset();
}

}  // namespace Vantu::UI
