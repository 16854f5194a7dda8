#pragma once
#include <engine/core/Behaviour.h>
#include <engine/ui/Graphic.h>

/// Clips the children to the shape of the graphic on its own object.
/// Headless the shape is that graphic's rectangle: raycasts outside it miss
/// everything below. With `showMaskGraphic` off the mask's own graphic is
/// not drawn (it still takes raycasts, so an invisible mask can catch
/// touches). A mask without a graphic on its object clips nothing.
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value);
    /// Enabled, active, with a graphic to give it its shape.
    bool MaskEnabled() const;
    Graphic* graphic() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool _showMaskGraphic = true;
};
