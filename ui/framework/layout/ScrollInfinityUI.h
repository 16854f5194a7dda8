#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Rect.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>

class RawImage;

namespace Vantu::UI {

/// Scrolls its raw image's texture coordinates at `_velocity` (texture
/// fractions per second of game time) for as long as it is enabled, the
/// offsets kept within -1..1 so a repeating texture scrolls endlessly.
class ScrollInfinityUI : public Behaviour {
public:
    static constexpr float CLAMP_VALUE = 1.0f;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ScrollInfinityUI"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    static float Wrap(float offset);

    Vector2 _velocity;
    Ref<RawImage> _raw;
    Rect _rect;
};

}  // namespace Vantu::UI
