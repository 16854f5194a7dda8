#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class RectTransform;

namespace Vantu::UI {

/// Eases its rectangle (place, size, anchors, pivot and world rotation)
/// toward another rectangle each frame after all updates, and its scale
/// toward zero (or one), at `_followSpeed` per second of game time.
class SmoothRectTransformUI : public Behaviour {
public:
    bool SmoothToZero = true;

    void SetTarget(RectTransform* target);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "SmoothRectTransformUI"; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<RectTransform> _targetRectTransform;
    float _followSpeed = 5.0f;
    Ref<RectTransform> _rectTransform;
};

}  // namespace Vantu::UI
