/*
 * Runs a button's blink with three tweens held by handle: an outer sequence of wait, callback and
 * pause, and the scale and shine tweens which that callback starts side by side. Enabling restarts
 * everything from the rest scale taken in Awake. Stopping has to cover all three handles, because
 * the outer sequence only triggers the other two and does not contain them.
 */
#include "ui/framework/buttons/UIButtonBlinkAnimation.h"

#include "core/services/tweens/ComponentLookup.h"
#include "core/services/tweens/TweenExtensions.h"
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/math/SeededRandom.h>
#include <engine/serialization/FieldMacros.h>

#include <typeinfo>

namespace Vantu::UI {
namespace {

// The squeeze and rebound: relative scale steps on all three axes.
struct ScaleStep {
    float amount;
    float duration;
};
// The amounts cancel out (-0.05 + 0.05 - 0.015 + 0.015 = 0), so a full run adds no lasting change
// of scale. The durations sum to 0.54 s, far less than the pause that follows, so one blink is
// over before the next begins.
constexpr ScaleStep SQUEEZE[] = {{-0.05f, 0.15f}, {0.05f, 0.15f}, {-0.015f, 0.12f}, {0.015f, 0.12f}};
constexpr float SHINE_DURATION = 0.5f;
constexpr int COSMETIC_SEED = 0x0B11;

SeededRandom& CosmeticRandom() {
    static StaticSlot<SeededRandom> slot("UIButtonBlinkAnimation.random", SeededRandom(COSMETIC_SEED));
    return *slot;
}

}  // namespace

VANTU_DEFINE_FIELDS(UIButtonBlinkAnimation, Entity, _blink, _mode, _customDelay)

Component* UIButtonBlinkAnimation::GetComponent(std::type_index type) {
    if (type == std::type_index(typeid(Behaviour))) return this;
    return FindComponentOfType(gameObject(), type);
}

void UIButtonBlinkAnimation::Awake() {
    Entity::Awake();
    _startScale = transform()->localScale();
}

void UIButtonBlinkAnimation::OnEnable() {
    Entity::OnEnable();
    StartAnimation();
}

void UIButtonBlinkAnimation::StartAnimation() {
    StopTweens();
    transform()->SetLocalScale(_startScale);
    SetBlinkFill(0.0f);
    const float delay = _customDelay != 0.0f ? _customDelay : RandomDelay();
    _animation1 = TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, delay), TweenExtensions::TweenCallback(this, [this] { Blink(); }),
               TweenExtensions::TweenDelay(this, PAUSE_AFTER_BLINK)});
    // The wait was drawn once, before the sequence was built, so each loop repeats it: with a
    // delay of 1.2 s the blinks come 5.2 s apart.
    _animation1->SetLoops(_mode == AnimMode::Loop ? -1 : 1, LoopType::Restart);
}

void UIButtonBlinkAnimation::StopAnimation() {
    StopTweens();
    SetBlinkFill(0.0f);
    transform()->SetLocalScale(_startScale);
}

void UIButtonBlinkAnimation::Blink() {
    std::vector<TweenPtr> steps;
    for (const ScaleStep& step : SQUEEZE) {
        steps.push_back(TweenExtensions::TweenScaleBy(this, Vector3(step.amount, step.amount, step.amount), step.duration)
                            ->SetEase(Ease::InOutSine));
    }
    _animation2 = TweenExtensions::TweenSequence(this, std::move(steps));
    _animation3 = TweenExtensions::TweenTo01(this, SHINE_DURATION, [this](float value) { SetBlinkFill(value); })
                      ->SetEase(Ease::InOutSine);
}

void UIButtonBlinkAnimation::StopTweens() {
    for (TweenPtr* tween : {&_animation1, &_animation2, &_animation3}) {
        if (*tween) (*tween)->Stop();
        tween->reset();
    }
}

void UIButtonBlinkAnimation::SetBlinkFill(float value01) {
    if (UIFillBase* blink = _blink.Get()) blink->UpdateFill01(value01);
}

float UIButtonBlinkAnimation::RandomDelay() {
    const double unit = CosmeticRandom().NextDouble();
    // Maps the unit value onto the range: 0.5 gives 0.5 + 0.5 * 1.5 = 1.25 s.
    return MIN_RANDOM_DELAY + static_cast<float>(unit) * (MAX_RANDOM_DELAY - MIN_RANDOM_DELAY);
}

}  // namespace Vantu::UI
