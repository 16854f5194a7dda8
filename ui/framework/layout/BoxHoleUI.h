#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/ui/MaskableGraphic.h>

class RectTransform;
class RoundedRectangle;

namespace Vantu::UI {

/// A frame over its whole rectangle with a rectangular hole (the target
/// box) and a rounded border half a radius around the hole. On enable it
/// makes what it lacks: a "target" child for the hole and a rounded box
/// stretched over it.
class BoxHoleUI : public MaskableGraphic {
public:
    /// Places the hole between two points of this graphic's local space.
    void SetTargetPosition(Vector2 min, Vector2 max);
    /// Applies the settings to the hole and the border again.
    void UpdateFrame();

    RectTransform* TargetBox() const;
    RoundedRectangle* RoundedBox() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BoxHoleUI"; }

protected:
    void OnEnable() override;
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void SetUpFrame();
    void EnsureTargetBox();
    void EnsureRoundedBox();

    Ref<RectTransform> _targetBox;
    Ref<RoundedRectangle> _roundedBox;
    float _blur = 0.0f;
    float _radius = 0.0f;
};

}  // namespace Vantu::UI
