/*
 * Recomputes in every late update where the element belongs relative to its target, then writes
 * the transform through MoveTo, which also records the place written. The canvas scale converts
 * offsets into world distances. Without a target or a canvas the element is left untouched.
 */
#include "ui/framework/layout/UILockToObject.h"

#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>

// The specialisation sits outside Vantu::UI because the template it specialises is declared
// outside it. The member list macro is needed here once more and is undefined right after.
template <> struct EnumNames<Vantu::UI::UILockToObject::Anchor> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(Vantu::UI::UILockToObject::Anchor, VANTU_UI_LOCK_TO_OBJECT_ANCHOR_MEMBERS);
};
#undef VANTU_UI_LOCK_TO_OBJECT_ANCHOR_MEMBERS

namespace Vantu::UI {
namespace {

// Squared distance under which the element is already where it should be.
constexpr float MOVE_EPSILON = 1e-10f;

}  // namespace

VANTU_DEFINE_FIELDS(UILockToObject, Behaviour, _target, _targetOffset, TargetAnchor, _lockX, _lockY,
                    _disableAlingment, _useScale)

void UILockToObject::OnEnable() {
    _rectTransform = dynamic_cast<RectTransform*>(transform());
    // Looked up on enable only, so an element moved under another canvas keeps the old scale
    // source until it is enabled again.
    _canvas = GetComponentInParent<Canvas>();
}

Vector2 UILockToObject::AnchorOffset(const RectTransform& target) const {
    const Vector2 size = target.rect().size();
    switch (TargetAnchor) {
        case Anchor::Top:
            return Vector2(0.0f, size.y * target.anchorMax().x);
        case Anchor::Bottom:
            return Vector2(0.0f, -size.y * target.anchorMax().x);
        case Anchor::Left:
            return Vector2(-size.x * target.anchorMax().y, 0.0f);
        case Anchor::Right:
            return Vector2(size.x * target.anchorMin().y, 0.0f);
    }
    // Reached only if the field holds a value outside the four enumerators; the element then gets
    // no edge offset.
    return Vector2::zero();
}

void UILockToObject::LateUpdate() {
    const RectTransform* target = _target.Get();
    const Canvas* canvas = _canvas.Get();
    if (target == nullptr || canvas == nullptr) return;
    const float scale = canvas->scaleFactor();
    const Vector3 targetWorld = target->position();
    if (_disableAlingment) {
        _position = Vector2(targetWorld.x, targetWorld.y) + _targetOffset * scale;
        // Written without the distance check. MoveTo records the place, so the check at the end
        // finds no difference and does not write again.
        MoveTo(_position);
    } else {
        _offset = AnchorOffset(*target);
        // Both offsets are scaled together: an edge offset of 50 plus a target offset of 10 at
        // scale 2 moves the element 120 world units.
        _position = Vector2(targetWorld.x, targetWorld.y) + (_offset + _targetOffset) * scale;
        // A locked axis stays where the element is. Adding the offset to its
        // own place again every frame would walk it off the screen.
        const Vector3 own = transform()->position();
        if (_lockX) _position.x = own.x;
        if (_lockY) _position.y = own.y;
    }
    if (_useScale) transform()->SetLocalScale(target->localScale());
    // Compares with the last place written by MoveTo, so an unchanged result costs no transform
    // write. The limit is squared: 1e-10 stands for a distance of 1e-5.
    if ((_position - _lastPosition).sqrMagnitude() >= MOVE_EPSILON) MoveTo(_position);
}

void UILockToObject::MoveTo(Vector2 position) {
    // World z is set to 0 whatever the target's depth; only x and y follow it.
    transform()->SetPosition(Vector3(position.x, position.y, 0.0f));
    _lastPosition = position;
}

}  // namespace Vantu::UI
