/*
 * Closes part of the remaining gap between two rectangles in each late update, so the motion
 * starts fast and slows as it arrives. Awake resolves the component's own rectangle, SetTarget
 * chooses the one to follow, and nothing moves while either is absent.
 */
#include "ui/framework/layout/SmoothRectTransformUI.h"

#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(SmoothRectTransformUI, Behaviour, SmoothToZero, _targetRectTransform, _followSpeed)

void SmoothRectTransformUI::Awake() { _rectTransform = dynamic_cast<RectTransform*>(transform()); }

void SmoothRectTransformUI::SetTarget(RectTransform* target) { _targetRectTransform = target; }

void SmoothRectTransformUI::LateUpdate() {
    RectTransform* target = _targetRectTransform.Get();
    RectTransform* own = _rectTransform.Get();
    if (target == nullptr || own == nullptr) return;
    const float t = Time::deltaTime() * _followSpeed;
    // At a follow speed of 5, a 0.02 s frame covers 0.1 of the gap; from 0.2 s on the fraction is
    // held at 1 and the values land on the target.
    const float a = Mathf::Clamp01(t);
    own->SetAnchoredPosition(Vector2::Lerp(own->anchoredPosition(), target->anchoredPosition(), a));
    own->SetSizeDelta(Vector2::Lerp(own->sizeDelta(), target->sizeDelta(), a));
    own->SetAnchorMax(Vector2::Lerp(own->anchorMax(), target->anchorMax(), a));
    own->SetAnchorMin(Vector2::Lerp(own->anchorMin(), target->anchorMin(), a));
    own->SetPivot(Vector2::Lerp(own->pivot(), target->pivot(), a));
    own->SetRotation(Quaternion::Slerp(own->rotation(), target->rotation(), t));
    // The scale heads for a constant chosen by the flag, not for the target's own scale, yet it
    // still needs a target to run.
    own->SetLocalScale(Vector3::Lerp(own->localScale(), SmoothToZero ? Vector3::zero() : Vector3::one(), a));
}

}  // namespace Vantu::UI
