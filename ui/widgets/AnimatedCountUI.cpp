/*
 * Shows a count whose increase first appears as a separate "+N" label and then drains into the
 * main number. UpdateCountText starts a delay, StartTransfer runs the tween, and its completion
 * returns to UpdateCountText without animation. _targetCount holds the newest count, while
 * _currentCount keeps the old one until the transfer ends.
 */
#include "ui/widgets/AnimatedCountUI.h"

#include "core/services/tweens/TweenExtensions.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <cmath>
#include <cstdint>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(AnimatedCountUI, UIElement, _baseCountText, _additionalCountText)

void AnimatedCountUI::UpdateCountText(int count, bool animated) {
    _targetCount = count;
    // During a transfer only the target is stored; the completion handler then shows it.
    if (_completeTween) return;
    // Tweens cannot run on a hidden object: the label would stay up for good.
    if (animated && !gameObject()->activeInHierarchy()) animated = false;
    if (animated) {
        // Widened: a jump across the whole int range wraps instead of overflowing.
        const std::int64_t extra = static_cast<std::int64_t>(count) - _currentCount;
        _extraCount = static_cast<int>(extra);
        ShowAdditional(true);
        if (Text* text = _additionalCountText.Get()) text->SetText("+" + UIHelper::ShortenNumber(_extraCount));
        // Restarts the delay, so quick updates merge: from 10, a count of 15 shows +5, and 18
        // before the transfer starts shows +8.
        StartCountChange();
    } else {
        _currentCount = count;
        ShowAdditional(false);
    }
    SetBaseText(_currentCount);
}

void AnimatedCountUI::OnDisable() {
    for (TweenPtr* tween : {&_updateTween, &_completeTween}) {
        if (*tween) (*tween)->Stop();
        // Clearing _completeTween matters: UpdateCountText would otherwise return early and leave
        // the label half transferred.
        tween->reset();
    }
    UpdateCountText(_targetCount, false);
    UIElement::OnDisable();
}

void AnimatedCountUI::StartCountChange() {
    if (_updateTween) _updateTween->Stop();
    _updateTween = TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, TRANSFER_DELAY),
               TweenExtensions::TweenCallback(this, [this] { StartTransfer(); })});
}

void AnimatedCountUI::StartTransfer() {
    const int from = _currentCount;
    const int difference = static_cast<int>(static_cast<std::int64_t>(_targetCount) - from);
    // Start and difference are captured by value, so a count arriving mid-transfer does not bend
    // the running animation.
    _completeTween = TweenExtensions::TweenTo01(this, TRANSFER_DURATION, [this, from, difference](float value01) {
        ShowTransferStep(from, difference, value01);
    });
    _completeTween->OnComplete([this] {
        // Cleared first: the update below must not be taken for one arriving mid-transfer.
        _completeTween.reset();
        UpdateCountText(_targetCount, false);
    });
}

void AnimatedCountUI::ShowTransferStep(int from, int difference, float value01) {
    // Rounded once and used for both labels, so their counts add up: from 100 with difference 50,
    // halfway gives 125 and +25.
    const auto moved = static_cast<std::int64_t>(std::llround(static_cast<double>(difference) * value01));
    SetBaseText(static_cast<int>(from + moved));
    if (Text* text = _additionalCountText.Get()) {
        text->SetText("+" + UIHelper::ShortenNumber(static_cast<int>(difference - moved)));
    }
}

void AnimatedCountUI::SetBaseText(int count) {
    if (Text* text = _baseCountText.Get()) text->SetText(UIHelper::ShortenNumber(count));
}

void AnimatedCountUI::ShowAdditional(bool shown) {
    if (Text* text = _additionalCountText.Get()) text->gameObject()->SetActive(shown);
}

}  // namespace Vantu::UI
