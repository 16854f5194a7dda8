#pragma once
#include "core/util/EnumNames.h"
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>

class Canvas;
class RectTransform;

namespace Vantu::UI {

/// Pins its UI element to a target element each frame after all updates:
/// at the target's world place plus an offset (in reference pixels, times
/// the canvas scale), beside one of its edges unless alignment is off,
/// optionally keeping its own x or y (a locked axis ignores the offset) and
/// copying the target's scale. It
/// needs a canvas above it, found on enable.
class UILockToObject : public Behaviour {
public:
    #define VANTU_UI_LOCK_TO_OBJECT_ANCHOR_MEMBERS(X) \
        X(Top, 0)                                     \
        X(Bottom, 1)                                  \
        X(Left, 2)                                    \
        X(Right, 3)
    enum class Anchor { VANTU_UI_LOCK_TO_OBJECT_ANCHOR_MEMBERS(VANTU_ENUM_MEMBER) };

    Anchor TargetAnchor = Anchor::Top;

    void SetTarget(RectTransform* target) { _target = target; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "UILockToObject"; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// The edge offset of the target by `TargetAnchor`, in reference pixels.
    Vector2 AnchorOffset(const RectTransform& target) const;
    void MoveTo(Vector2 position);

    Ref<RectTransform> _target;
    Vector2 _targetOffset;
    bool _lockX = false;
    bool _lockY = false;
    bool _disableAlingment = false;
    bool _useScale = false;
    Ref<RectTransform> _rectTransform;
    Ref<Canvas> _canvas;
    Vector2 _offset;
    Vector2 _position;
    Vector2 _lastPosition;
};

}  // namespace Vantu::UI
