#pragma once
#include "core/types/EntityTypes.h"
#include "core/types/FrontLineGridPoint.h"

#include <engine/math/Vector3.h>

#include <memory>
#include <vector>

class Camera;
class Material;

namespace Vantu::Frontline {

/// Draws one side's territory on the ground: each frame the front line
/// hands it every grid cell, and a marching-squares pass turns the cells
/// into a filled area mesh and a thin border strip along the contour. The
/// area is drawn only with an area material, the border only with a border
/// material.
class FrontLineDrawArea {
public:
    static constexpr float AreaYOffset = -0.02f;
    static constexpr float BorderYOffset = -0.0195f;
    /// Width of the border strip, as a fraction of a cell edge.
    static constexpr float LineWidth = 0.15f;

    /// The materials are assets (or owned by the caller) and may be null.
    FrontLineDrawArea(ArmyType side, Material* areaMaterial, Material* borderMaterial);
    ~FrontLineDrawArea();

    ArmyType Type() const { return _type; }
    /// Empties the vertex and index lists (their storage is kept).
    void Clear();
    /// Adds one cell, given by its four corners.
    void Update(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                const FrontLineGridPoint& bottomRight, const FrontLineGridPoint& bottomLeft);
    /// Uploads the lists into the meshes and draws them for `camera` this frame at `position`.
    void Render(Camera* camera, const Vector3& position);

    int VertexCount() const { return static_cast<int>(_areaVertices.size()); }
    Vector3 GetPoint(int index) const { return _areaVertices[static_cast<size_t>(index)]; }
    const std::vector<Vector3>& AreaVertices() const { return _areaVertices; }
    const std::vector<int>& AreaTriangles() const { return _areaTriangles; }
    const std::vector<Vector3>& BorderVertices() const { return _borderVertices; }
    const std::vector<int>& BorderTriangles() const { return _borderTriangles; }

private:
    ArmyType _type;
    Material* _areaMaterial = nullptr;
    Material* _borderMaterial = nullptr;
    bool _isRenderArea = false;
    bool _isRenderBorder = false;
    std::vector<Vector3> _areaVertices;
    std::vector<Vector3> _borderVertices;
    std::vector<int> _areaTriangles;
    std::vector<int> _borderTriangles;
};

}  // namespace Vantu::Frontline
