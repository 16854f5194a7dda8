#pragma once
#include <engine/core/Behaviour.h>
#include <engine/ui/events/EventData.h>

#include <vector>

class Canvas;

/// Lets the event system hit the graphics of the canvas on its own object.
/// Only canvases with an enabled raycaster receive pointer events; graphics
/// of a nested canvas are hit through a raycaster on that canvas.
///
/// A graphic is hit when it is a raycast target, active and enabled, the
/// point is inside its rectangle and inside every mask above it
/// (Graphic::Raycast), and every canvas group above it blocks raycasts.
/// Hits come in reverse draw order (the top graphic first). Blocking by 2D
/// or 3D colliders is not supported.
class GraphicRaycaster : public Behaviour {
public:
    /// Appends this canvas's hits at `eventData.position`, top first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// The canvas on this object (null when there is none).
    Canvas* canvas() const;

    /// Every enabled raycaster whose object is active, in the order they
    /// became enabled.
    static std::vector<GraphicRaycaster*> activeRaycasters();

    const char* TypeName() const override { return "GraphicRaycaster"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
