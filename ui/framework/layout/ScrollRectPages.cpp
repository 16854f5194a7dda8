/*
 * Steers the view toward one stored aim, a normalised position. Jumps, resets and drag releases
 * set that aim; the late per-frame pass rounds it to a page and eases the view there unless a drag
 * is running. Page numbers and page positions all derive from the step computed on enable, so a
 * change in the number of children counts only after the next enable.
 */
#include "ui/framework/layout/ScrollRectPages.h"

#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/platform/Screen.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

void ScrollRectPages::OnEnable() {
    ScrollRect::OnEnable();
    // Five children give a step of 0.25, with pages at 0, 0.25, 0.5, 0.75 and 1.
    const RectTransform* pages = content();
    const int count = pages != nullptr ? pages->childCount() : 0;
    // One page (or none) has nowhere to snap to but itself.
    _contentNormalizedStep = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
}

int ScrollRectPages::PageAt(float position) const {
    if (_contentNormalizedStep <= 0.0f) return 0;
    // With a step of 0.25, position 0.6 gives 2.4 and so page 2. The result is not clamped: 1.2
    // gives page 5 of a view whose last page is 4.
    return Mathf::RoundToInt(position / _contentNormalizedStep);
}

int ScrollRectPages::GetTargetPageId() const { return PageAt(_targetPosition.x); }
int ScrollRectPages::GetCurrentPageId() const { return PageAt(normalizedPosition().x); }

float ScrollRectPages::GetTargetPageEndPosition() const {
    return static_cast<float>(GetTargetPageId()) * _contentNormalizedStep;
}

float ScrollRectPages::GetCurrentPageEndPosition() const {
    return static_cast<float>(GetCurrentPageId()) * _contentNormalizedStep;
}

void ScrollRectPages::JumpTo(int direction) {
    // Counts from the aim, not from where the view is, so quick repeated jumps add up even while
    // the view is still easing.
    _targetPosition.x = Mathf::Clamp01(_targetPosition.x + _contentNormalizedStep * static_cast<float>(direction));
    _isDrag = false;
}

void ScrollRectPages::ResetPosition(int defaultPage) {
    // Relies on the step from OnEnable; before that the step is 0 and any page maps to position 0.
    _targetPosition = Vector2(static_cast<float>(defaultPage) * _contentNormalizedStep, 0.0f);
    ApplyNormalizedPosition(_targetPosition);
    onValueChanged.Invoke(_targetPosition);
}

void ScrollRectPages::OnBeginDrag(PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    _isDrag = true;
}

void ScrollRectPages::OnEndDrag(PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    const float screenWidth = static_cast<float>(Screen::width());
    Vector2 release = screenWidth > 0.0f ? velocity() * (1.0f / screenWidth) : Vector2::zero();
    // However fast the flick, it carries the view at most one page on.
    if (release.magnitude() > _contentNormalizedStep) release = release.normalized() * _contentNormalizedStep;
    // Content moves against the normalised position, hence the minus. Released at 0.3 with -0.5
    // widths per second and a step of 0.25, the speed is cut to -0.25 and the aim becomes 0.55,
    // which rounds to page 2.
    _targetPosition = normalizedPosition() - release;
    _targetPosition.x = Mathf::Clamp01(_targetPosition.x);
    _isDrag = false;
}

void ScrollRectPages::LateUpdate() {
    ScrollRect::LateUpdate();
    if (_isDrag || content() == nullptr) return;
    _targetPosition.x = static_cast<float>(PageAt(_targetPosition.x)) * _contentNormalizedStep;
    // A 0.02 s frame covers a tenth of the remaining way; the clamp keeps a long frame from
    // overshooting the page.
    const float fraction = Mathf::Clamp01(Time::deltaTime() * PAGE_NORMALIZE_SPEED);
    ApplyNormalizedPosition(Vector2::Lerp(normalizedPosition(), _targetPosition, fraction));
}

void ScrollRectPages::ApplyNormalizedPosition(Vector2 position) {
    // The pages run horizontally: a view that does not scroll vertically
    // must not be pushed to its bottom edge by the aim's y of 0.
    if (horizontal()) SetHorizontalNormalizedPosition(position.x);
    if (vertical()) SetVerticalNormalizedPosition(position.y);
}

}  // namespace Vantu::UI
