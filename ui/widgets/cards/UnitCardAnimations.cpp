// The card's tweens (select, deselect, appear, bubble, shake) and the
// animator hooks of its upgrade fill. Every tween runs on the card itself
// on real time, so StopAllAnimation ends them all at once.
#include "ui/widgets/cards/UnitCard.h"

#include "core/services/tweens/TweenExtensions.h"
#include "core/util/MathV.h"

#include <engine/math/Random.h>

#include <memory>
#include <vector>

namespace Vantu::UI {

namespace {

// Step lengths of the sequences below. The three bounce steps of the show animation take 3 * 7/60
// = 0.35, the same as SHOW_CONTENT_FADE, so changing one alone makes bounce and fade end apart.
constexpr float SELECT_FIRST_STEP = 0.02f;
constexpr float SELECT_STEP = 1.0f / 30.0f;
constexpr float DESELECT_STEP = 1.0f / 60.0f;
constexpr float SHOW_STEP = 7.0f / 60.0f;
constexpr float SHOW_CONTENT_FADE = 0.35f;
constexpr float SHAKE_STEP = 1.0f / 12.0f;
constexpr float LOOP_SHAKE_MIN = 0.8f;
constexpr float LOOP_SHAKE_MAX = 1.5f;

Vector3 Up(float amount) { return Vector3::up() * amount; }
Vector3 Flat(float scale) { return {scale, scale, 1.0f}; }

Vector3 FoldedEuler(const Transform& transform) {
    const Vector3 euler = transform.localEulerAngles();
    return {MathV::RoundAngle(euler.x), MathV::RoundAngle(euler.y), MathV::RoundAngle(euler.z)};
}

/// One property of a transform that the card tweens.
struct Property {
    // Plain function pointers: the accessors capture nothing, so a Property can be copied into
    // tween closures that outlive the call.
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, const Vector3&);
};

const Property LOCAL_POSITION{[](const Transform& t) { return t.localPosition(); },
                              [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
const Property LOCAL_SCALE{[](const Transform& t) { return t.localScale(); },
                           [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};
const Property LOCAL_ROTATION{&FoldedEuler, [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }};

/// From the value at the pass start to the target.
TweenPtr Absolute(ITweenable* host, Transform* target, const Property& property, Vector3 to, float duration) {
    Ref<Transform> moved(target);
    // Shared because the start callback writes it and the step callback reads it after this
    // function has returned. The value read here is provisional: in a sequence, later tweens are
    // built before earlier ones have moved the target, so OnStart reads it again.
    auto start = std::make_shared<Vector3>(target != nullptr ? property.get(*target) : Vector3::zero());
    auto tween = TweenExtensions::TweenTo01(host, duration, [moved, start, to, property](float v) {
        if (Transform* t = moved.Get()) property.set(*t, v >= 1.0f ? to : *start + (to - *start) * v);
    });
    return tween->OnStart([moved, start, property] {
        if (Transform* t = moved.Get()) *start = property.get(*t);
    });
}

/// Each step moves the property from wherever it is now the fraction t of
/// the way to the target, so it eases in and still ends on the target.
TweenPtr Toward(ITweenable* host, Transform* target, const Property& property, Vector3 to, float duration) {
    Ref<Transform> moved(target);
    return TweenExtensions::TweenTo01(host, duration, [moved, to, property](float v) {
        // Going from 0 to 10 with steps v = 0.5, 0.75 and 1 gives 5, 8.75 and 10. The path depends
        // on how many steps run, since each starts from the last result.
        if (Transform* t = moved.Get()) property.set(*t, v >= 1.0f ? to : Vector3::LerpUnclamped(property.get(*t), to, v));
    });
}

// The rest pose is fixed, so the button and the content must not carry an offset, turn or scale of
// their own; it would be lost here.
void ResetTransform(Transform* transform) {
    if (transform == nullptr) return;
    transform->SetLocalRotation(Quaternion::identity());
    transform->SetLocalPosition(Vector3::zero());
    transform->SetLocalScale(Vector3::one());
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* live = group.Get()) live->SetAlpha(alpha);
}

}  // namespace

TweenPtr UnitCard::MoveTo(Transform* target, Vector3 to, float duration) {
    return Absolute(this, target, LOCAL_POSITION, to, duration);
}

TweenPtr UnitCard::ScaleTo(Transform* target, Vector3 to, float duration) {
    return Absolute(this, target, LOCAL_SCALE, to, duration);
}

TweenPtr UnitCard::RotateTo(Transform* target, Vector3 to, float duration) {
    return Absolute(this, target, LOCAL_ROTATION, to, duration);
}

TweenPtr UnitCard::MoveToward(Transform* target, Vector3 to, float duration) {
    return Toward(this, target, LOCAL_POSITION, to, duration);
}

TweenPtr UnitCard::ScaleToward(Transform* target, Vector3 to, float duration) {
    return Toward(this, target, LOCAL_SCALE, to, duration);
}

TweenPtr UnitCard::Fade(CanvasGroup* group, float from, float to, float duration) {
    Ref<CanvasGroup> faded(group);
    return TweenExtensions::TweenTo(this, from, to, duration, [faded](float v) {
        if (CanvasGroup* live = faded.Get()) live->SetAlpha(v);
    });
}

// The wait runs on the card as well, so stopping the card's tweens also cancels one that has not
// begun.
TweenPtr UnitCard::Delayed(float delay, TweenPtr tween) {
    return TweenExtensions::TweenSequence(this, {TweenExtensions::TweenDelay(this, delay), std::move(tween)});
}

void UnitCard::StopAllAnimation() {
    // Routines stop before the reset; otherwise a running tween could write over the rest pose.
    StopAllRoutines();
    ResetTransform(_button ? _button->transform() : nullptr);
    ResetTransform(_content.Get());
    SetAlpha(_buttonCanvas, 1.0f);
    SetAlpha(_contentCanvas, 1.0f);
}

void UnitCard::PlayAnimationSelect() {
    StopAllAnimation();
    if (!_button) return;
    Transform* button = _button->transform();
    // Position and scale run as two parallel sequences with matching steps, 0.02 + 3/30 = 0.12 in
    // all. The button then stays raised by 18 at scale 1.025 until something resets it.
    TweenExtensions::TweenSequence(
        this, {MoveTo(button, Up(25.0f), SELECT_FIRST_STEP), MoveTo(button, Up(5.0f), SELECT_STEP),
               MoveTo(button, Up(15.0f), SELECT_STEP), MoveTo(button, Up(18.0f), SELECT_STEP)});
    TweenExtensions::TweenSequence(
        this, {ScaleTo(button, Flat(1.05f), SELECT_FIRST_STEP), ScaleTo(button, Flat(1.015f), SELECT_STEP),
               ScaleTo(button, Flat(1.03f), SELECT_STEP), ScaleTo(button, Flat(1.025f), SELECT_STEP)});
}

void UnitCard::PlayAnimationDeselect() {
    StopAllAnimation();
    if (!_button) return;
    Transform* button = _button->transform();
    // The reset has already put the button at zero, so the first move only holds for one step,
    // level with the delay that opens the scale sequence. The moves take three steps and the
    // scaling four.
    TweenExtensions::TweenSequence(this, {MoveTo(button, Vector3::zero(), DESELECT_STEP),
                                          MoveTo(button, Up(5.0f), DESELECT_STEP),
                                          MoveTo(button, Vector3::zero(), DESELECT_STEP)});
    TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, DESELECT_STEP), ScaleTo(button, Flat(0.98f), DESELECT_STEP),
               ScaleTo(button, Flat(1.01f), DESELECT_STEP), ScaleTo(button, Vector3::one(), DESELECT_STEP)});
}

void UnitCard::PlayAnimationShow(float delay) {
    StopAllAnimation();
    // These start values must follow StopAllAnimation, which sets both alphas and the scale to 1.
    // They hold through the delay, so the content is invisible until its turn; its fade then
    // starts at 0.5, not 0.
    SetAlpha(_buttonCanvas, 0.8f);
    SetAlpha(_contentCanvas, 0.0f);
    Transform* content = _content.Get();
    if (content != nullptr) content->SetLocalScale(Vector3::zero());
    if (CanvasGroup* group = _buttonCanvas.Get()) Delayed(delay, Fade(group, 0.8f, 1.0f, SHOW_STEP));
    if (CanvasGroup* group = _contentCanvas.Get()) Delayed(delay, Fade(group, 0.5f, 1.0f, SHOW_CONTENT_FADE));
    if (content == nullptr) return;
    TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, delay), ScaleToward(content, {0.95f, 1.05f, 1.0f}, SHOW_STEP),
               ScaleToward(content, {1.05f, 0.95f, 1.0f}, SHOW_STEP), ScaleToward(content, Vector3::one(), SHOW_STEP)});
    TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, delay), MoveToward(content, Up(25.0f), SHOW_STEP),
               MoveToward(content, Up(5.0f), SHOW_STEP), MoveToward(content, Vector3::zero(), SHOW_STEP)});
}

void UnitCard::PlayAnimationBubble(float delay) {
    StopAllAnimation();
    Transform* content = _content.Get();
    if (content == nullptr) return;
    // The swings shrink (15, -7.5, 3, 0) while the steps grow from 0.05 to 0.2, so the bounce
    // settles 0.5 after the delay.
    TweenExtensions::TweenSequence(
        this, {TweenExtensions::TweenDelay(this, delay), MoveToward(content, Up(15.0f), 0.05f),
               MoveToward(content, Vector3::down() * 7.5f, 0.1f), MoveToward(content, Up(3.0f), 0.15f),
               MoveToward(content, Vector3::zero(), 0.2f)});
}

TweenPtr UnitCard::PlayAnimationOneShootShake(float angleMin, float angleMax) {
    StopAllAnimation();
    const float angle = Random::Range(angleMin, angleMax);
    const float z = Random::value() > 0.5f ? -angle : angle;
    Transform* button = _button ? _button->transform() : nullptr;
    // With z = 1.2 the middle step covers 2.4 in the same time as the others cover 1.2. Without a
    // button the tweens move nothing, yet a sequence is still built, and PlayAnimationLoopShake
    // chains SetLoops on it unchecked.
    return TweenExtensions::TweenSequence(
        this, {RotateTo(button, {0.0f, 0.0f, z}, SHAKE_STEP), RotateTo(button, {0.0f, 0.0f, -z}, SHAKE_STEP),
               RotateTo(button, Vector3::zero(), SHAKE_STEP)});
}

void UnitCard::PlayAnimationLoopShake() {
    // Angle and side are drawn once, before looping, so each pass repeats the same swing.
    PlayAnimationOneShootShake(LOOP_SHAKE_MIN, LOOP_SHAKE_MAX)->SetLoops(-1, LoopType::Restart);
}

const int UnitCard::_animatorStartFillingFlag = ::Animator::StringToHash("FillStarted");
const int UnitCard::_animatorFinishFillingTrigger = ::Animator::StringToHash("FillFinish");

void UnitCard::StartFillingAnimation() {
    ::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Clears a finish trigger left from an earlier fill, which could end this one at once.
    animator->ResetTrigger(_animatorFinishFillingTrigger);
    animator->SetBool(_animatorStartFillingFlag, true);
}

void UnitCard::FinishFillingAnimation() {
    // The FillStarted flag stays up until AnimatorIncreaceFinished lowers it.
    if (::Animator* animator = _animator.Get()) animator->SetTrigger(_animatorFinishFillingTrigger);
}

void UnitCard::AnimatorLevelIncreace() { EnableLevelInfo(false); }

void UnitCard::AnimatorIncreaceFinished() {
    // Init reloads the stats and portrait and hides the badges again; the null handler adds no
    // click listener. The callback comes last, so it sees the refreshed card and can switch badges
    // back on.
    Init(_entityType, nullptr, false);
    if (::Animator* animator = _animator.Get()) animator->SetBool(_animatorStartFillingFlag, false);
    if (_onAnimatorIncreaseFinished) _onAnimatorIncreaseFinished();
}

}  // namespace Vantu::UI
