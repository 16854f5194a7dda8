/*
 * Swings a needle over a fan of ranges and turns the angle where it is stopped into a multiplier.
 * Update finds the range under the needle and eases the range views; LateUpdate then poses the
 * objects from the clip curves, so Update sees the pose left by the frame before. Play enables the
 * swing animation and Claim disables it, which also stops the posing. Each range look-up goes
 * through ArrowAngle, which keeps the swing's last angle and direction, so even a look-up can
 * raise the reversal event.
 */
#include "battle/screens/finish/MultiplierBarUI.h"

#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/ui/IMenuPanelsUI.h"
#include "core/services/ui/IUIController.h"
#include "core/util/RectExtensions.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/animation/Animation.h>
#include <engine/animation/AnimatorController.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Vector2.h>
#include <engine/ui/RectTransform.h>

#include <algorithm>

namespace Vantu::UI {
namespace {

constexpr const char* SLOWED_TIP_TEXT = "The arrow is slowed down";
constexpr float TIP_OFFSET = 70.0f;

void Pose(Transform& target, TransformCurveProperty property, const Vector3& value) {
    switch (property) {
        case TransformCurveProperty::LocalEulerAngles: target.SetLocalEulerAngles(value); break;
        case TransformCurveProperty::LocalPosition: target.SetLocalPosition(value); break;
        case TransformCurveProperty::LocalScale: target.SetLocalScale(value); break;
    }
}

}  // namespace

// The swing tracking, the tip and the posed clip names are not listed: they are run-time state.
VANTU_DEFINE_FIELDS(MultiplierBarUI, BaseUI, _ranges, _containers, _animBar, _animArrow, _holderPoints, _clips)

// ---- swing --------------------------------------------------------------------------

void MultiplierBarUI::Play(ArrowPlayMode arrowPlayMode) {
    Free();
    ::Animation* bar = _animBar.Get();
    // Claim leaves the animation disabled, and ApplyClips skips a disabled one, so it has to be
    // enabled before the clip can move the needle.
    if (bar != nullptr) bar->SetEnabled(true);
    _tip = Ref<PopupUI>();
    // Both slowed modes use this clip; they differ only in the tip.
    const char* clip = BAR_ARROW_ANIMATION_SLOWED;
    if (arrowPlayMode == ArrowPlayMode::Default) {
        clip = BAR_ARROW_ANIMATION;
    } else if (arrowPlayMode == ArrowPlayMode::SlowDownAndShowTip) {
        ShowTip();
    }
    if (bar != nullptr) bar->Play(clip);
    // Tracking restarts as if the needle stood upright and were turning counter-clockwise.
    _previousArrowAngle = 0.0f;
    _previousArrowDirection = 1.0f;
}

void MultiplierBarUI::Claim(float& multiplier) {
    HideTip();
    // An unauthored fan has no first range to fall back on: the coins stay as they are.
    multiplier = _ranges.empty() ? 1.0f : _ranges.front().OutputMultiplier;
    if (::Animation* bar = _animBar.Get()) bar->SetEnabled(false);
    // Outside every range the first range's multiplier stays, with no glow and no pulse. With
    // ranges worth 1.5, 2 and 3 and the needle in the last, the result is first 1.5 and then 3.
    const int current = CurrentRangeIndex();
    if (current < 0) return;
    multiplier = _ranges[static_cast<std::size_t>(current)].OutputMultiplier;
    if (RangeContainer* container = ContainerOf(current)) container->SetGlows(true);
    if (::Animation* arrow = _animArrow.Get()) arrow->Play();
}

void MultiplierBarUI::Free() {
    for (RangeContainer& container : _containers) container.SetGlows(false);
}

// ---- look-ups ---------------------------------------------------------------------

void MultiplierBarUI::GetValue(float& value, ::Color& color) {
    // Unlike Claim, this does not fall back to the first range.
    const int current = CurrentRangeIndex();
    value = current >= 0 ? _ranges[static_cast<std::size_t>(current)].OutputMultiplier : 0.0f;
    color = current >= 0 ? _ranges[static_cast<std::size_t>(current)].Color : ::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

MultiplierBarUI::RangeContainer* MultiplierBarUI::GetContrainer() {
    const int current = CurrentRangeIndex();
    return current >= 0 ? ContainerOf(current) : nullptr;
}

// Measures the tilt of the arrow's up vector from vertical. Angle gives no sign, so the dot
// product with the right-hand axis supplies it. Turned 30 degrees counter-clockwise, up is about
// (-0.5, 0.87): the tilt is 30, the dot product is negative, `clockwise` becomes -30 and the
// result is 30.
float MultiplierBarUI::ArrowAngle() {
    ::Animation* arrow = _animArrow.Get();
    if (arrow == nullptr) return 0.0f;
    const Vector3 up = arrow->transform()->up();
    const Vector2 direction(up.x, up.y);
    const float tilt = Vector2::Angle(direction, Vector2(0.0f, 1.0f));
    const float clockwise = Vector2::Dot(direction, Vector2(1.0f, 0.0f)) >= 0.0f ? tilt : -tilt;
    // A positive direction means `clockwise` is falling. Going from -30 to -28 in that state is a
    // reversal: the sign flips and the event is raised. The comparisons are strict, so reading the
    // same angle again changes nothing and several look-ups in one frame do not repeat the event.
    if ((_previousArrowDirection > 0.0f && _previousArrowAngle < clockwise) ||
        (_previousArrowDirection < 0.0f && clockwise < _previousArrowAngle)) {
        _previousArrowDirection = -_previousArrowDirection;
        Raise(GameEvents::OnFinishMultiplierChangeDirection);
    }
    _previousArrowAngle = clockwise;
    return -clockwise;
}

// The first match wins where ranges overlap. Limits are exclusive, so with ranges 0 to 20 and 20
// to 50 a needle at exactly 20 gives -1.
int MultiplierBarUI::CurrentRangeIndex() {
    const float angle = ArrowAngle();
    for (std::size_t k = 0; k < _ranges.size(); ++k) {
        if (_ranges[k].Holds(angle)) return static_cast<int>(k);
    }
    return -1;
}

// Equal means the same multiplier, colour and both limits. If range 3 equals range 1, both lead to
// container 1. There may be fewer containers than ranges, hence the null. The pointer leads into
// `_containers` and does not outlive a change of that vector's size.
MultiplierBarUI::RangeContainer* MultiplierBarUI::ContainerOf(int rangeIndex) {
    if (rangeIndex < 0 || rangeIndex >= static_cast<int>(_ranges.size())) return nullptr;
    const auto first = std::find(_ranges.begin(), _ranges.end(), _ranges[static_cast<std::size_t>(rangeIndex)]);
    const auto index = static_cast<std::size_t>(first - _ranges.begin());
    return index < _containers.size() ? &_containers[index] : nullptr;
}

// ---- frame ------------------------------------------------------------------------

void MultiplierBarUI::Awake() {
    BaseUI::Awake();
    TakeClips();
}

void MultiplierBarUI::Update() {
    const int current = CurrentRangeIndex();
    // Between ranges nothing is eased, so the views hold their last look until the needle enters a
    // range again.
    if (current < 0) return;
    const RangeContainer* active = ContainerOf(current);
    std::vector<RangeContainer*> eased;
    for (int k = 0; k < static_cast<int>(_ranges.size()); ++k) {
        RangeContainer* container = ContainerOf(k);
        // Equal ranges share one container: ease it once a frame.
        if (container == nullptr || std::find(eased.begin(), eased.end(), container) != eased.end()) continue;
        eased.push_back(container);
        container->SetTargets(container == active);
        container->Ease(Time::deltaTime());
    }
}

void MultiplierBarUI::LateUpdate() {
    // Each animation has its own remembered clip name, so the end of the pulse is not mistaken for
    // the end of the swing.
    ApplyClips(_animBar.Get(), _posedBarClip);
    ApplyClips(_animArrow.Get(), _posedArrowClip);
}

// ---- clips ------------------------------------------------------------------------

void MultiplierBarUI::TakeClips() {
    const AnimatorController* clips = _clips.empty() ? nullptr : _clips.Get();
    if (clips == nullptr) return;
    // Registers just the name, length and loop flag, which is enough to keep time; the curves stay
    // in the controller for ApplyClips. A clip the controller lacks is skipped.
    auto take = [clips](::Animation* animation, const std::string& name) {
        const AnimationClip* clip = clips->FindClip(name);
        if (animation != nullptr && clip != nullptr) animation->AddClip(clip->name, clip->length, clip->loop);
    };
    take(_animBar.Get(), BAR_ARROW_ANIMATION);
    take(_animBar.Get(), BAR_ARROW_ANIMATION_SLOWED);
    // The pulse has no fixed name here: it is whichever clip the arrow's animation is set to.
    if (::Animation* arrow = _animArrow.Get()) take(arrow, arrow->clip());
}

void MultiplierBarUI::ApplyClips(::Animation* animation, std::string& posedClip) {
    // A disabled animation leaves its objects where they are: that is how a
    // claim freezes the needle.
    const AnimatorController* clips = _clips.empty() ? nullptr : _clips.Get();
    if (clips == nullptr || animation == nullptr || !animation->isActiveAndEnabled()) return;
    // Only the first enabled state with a known clip is posed; later states are not blended in.
    for (const auto& state : animation->states()) {
        const AnimationClip* clip = state->enabled() ? clips->FindClip(state->name()) : nullptr;
        if (clip == nullptr) continue;
        PoseClip(*animation, *clip, clip->CurveTime(state->time()));
        // Remembered for the frame in which no state is enabled any more, when the end pose below
        // is due.
        posedClip = clip->name;
        return;
    }
    // A clip that ran out stopped before its last frame was posed: pose its end.
    const AnimationClip* ended = posedClip.empty() ? nullptr : clips->FindClip(posedClip);
    if (ended != nullptr && !ended->loop) PoseClip(*animation, *ended, ended->length);
    // Forgetting the name makes the end pose happen once. A 0.5 clip last posed at 0.48 is posed
    // at 0.5, and after that the object is left alone.
    posedClip.clear();
}

// An empty path means the animation's own object, any other path a child of it. A curve whose
// child is not found is skipped.
void MultiplierBarUI::PoseClip(::Animation& animation, const AnimationClip& clip, float time) {
    for (const TransformCurve& curve : clip.curves) {
        Transform* target = curve.path.empty() ? animation.transform() : animation.transform()->Find(curve.path);
        if (target != nullptr) Pose(*target, curve.property, curve.Evaluate(time));
    }
}

// ---- tip --------------------------------------------------------------------------

void MultiplierBarUI::ShowTip() {
    IUIController* ui = Services::UI();
    PopupUI* popup = ui != nullptr ? ui->ShowPopup(PanelKind::Tips) : nullptr;
    // The cast of a null popup is null too, so the one check below covers a missing UI service, a
    // missing popup and one of another type.
    auto* tips = dynamic_cast<ITipsUI*>(popup);
    if (tips == nullptr) return;
    const Vector3 anchor = RectExtensions::GetAnchoredScreenPosition3D(_holderPoints.Get());
    // STAND-IN: tutorial tips (the tip's arrow should point up; the tip cannot turn it yet)
    tips->ShowOnPosition(anchor - Vector3(0.0f, TIP_OFFSET, 0.0f), SLOWED_TIP_TEXT);
    _tip = popup;
}

void MultiplierBarUI::HideTip() {
    if (PopupUI* tip = _tip.Get()) tip->Hide(false);
    // Dropped so that a later claim does not hide the same popup again.
    _tip = Ref<PopupUI>();
}

}  // namespace Vantu::UI
