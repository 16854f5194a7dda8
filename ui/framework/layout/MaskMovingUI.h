#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

/// A mask rectangle that can move or resize while its content stays put:
/// each frame after all updates both rectangles are stretched over their
/// parents and the child's offsets are the mask's, negated.
class MaskMovingUI : public Entity {
public:
    /// The mask rectangle's offsets from its anchors.
    void SetOffset(Vector2 offsetMin, Vector2 offsetMax);
    /// The content rectangle kept still.
    void SetChildRect(RectTransform* child) { _childRect = child; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "MaskMovingUI"; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<RectTransform> _cachedRect;
    Ref<RectTransform> _childRect;
};

}  // namespace Vantu::UI
