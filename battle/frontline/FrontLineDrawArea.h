#pragma once
#include "core/types/EntityTypes.h"
#include "core/types/FrontLineGridPoint.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/render/MaterialPropertyBlock.h>

#include <memory>
#include <vector>

class Camera;
class Material;
class Mesh;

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
    /// The layer both meshes are drawn on.
    static constexpr int DrawLayer = 6;

    /// The geometry of the one cell being added: its corners, where the
    /// contour crosses each edge and the offset points of the border strip.
    /// Each edge runs from a first end (parameter 0) to a second end
    /// (parameter 1): top TopLeft→TopRight, right TopRight→BottomRight,
    /// bottom BottomLeft→BottomRight, left TopLeft→BottomLeft.
    class AreaMath {
    public:
        /// Where the contour crosses an edge whose ends weigh `a` (first)
        /// and `b` (second): a corner held firmly pushes it towards the
        /// other end, and next to a weightless corner it sits at the other
        /// corner's weight along the edge.
        static float EdgeParameter(float a, float b);

        void SetPoints(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                       const FrontLineGridPoint& bottomRight, const FrontLineGridPoint& bottomLeft);

        const Vector3& TopLeft() const { return _topLeft.position; }
        const Vector3& TopRight() const { return _topRight.position; }
        const Vector3& BottomRight() const { return _bottomRight.position; }
        const Vector3& BottomLeft() const { return _bottomLeft.position; }
        /// A corner's weight, 0 when it is inside an obstacle.
        float TopLeftWeight() const { return _topLeft.weight; }
        float TopRightWeight() const { return _topRight.weight; }
        float BottomRightWeight() const { return _bottomRight.weight; }
        float BottomLeftWeight() const { return _bottomLeft.weight; }

        float tTop() const { return _tTop; }
        float tRight() const { return _tRight; }
        float tBottom() const { return _tBottom; }
        float tLeft() const { return _tLeft; }

        Vector3 Top() const { return TopAt(tTop()); }
        Vector3 Right() const { return RightAt(tRight()); }
        Vector3 Bottom() const { return BottomAt(tBottom()); }
        Vector3 Left() const { return LeftAt(tLeft()); }
        /// The edge points moved by LineWidth along their edges (unclamped):
        /// towards the second end, and back towards the first.
        Vector3 TopOffset() const { return TopAt(tTop() + LineWidth); }
        Vector3 RightOffset() const { return RightAt(tRight() + LineWidth); }
        Vector3 BottomOffset() const { return BottomAt(tBottom() + LineWidth); }
        Vector3 LeftOffset() const { return LeftAt(tLeft() + LineWidth); }
        Vector3 BackTopOffset() const { return TopAt(tTop() - LineWidth); }
        Vector3 BackRightOffset() const { return RightAt(tRight() - LineWidth); }
        Vector3 BackBottomOffset() const { return BottomAt(tBottom() - LineWidth); }
        Vector3 BackLeftOffset() const { return LeftAt(tLeft() - LineWidth); }

        /// The marching-squares case for `side`: bit 1 BottomLeft, 2
        /// BottomRight, 4 TopLeft, 8 TopRight, set where the corner's owner is `side`.
        int Case(ArmyType side) const;

    private:
        // Only what the pass reads of a grid point, so a cell is cheap to set.
        struct Corner {
            Vector3 position;
            float weight = 0.0f;
            ArmyType type = ArmyType::Neutral;
        };
        static Corner Take(const FrontLineGridPoint& point);
        Vector3 TopAt(float t) const;
        Vector3 RightAt(float t) const;
        Vector3 BottomAt(float t) const;
        Vector3 LeftAt(float t) const;

        Corner _topLeft;
        Corner _topRight;
        Corner _bottomRight;
        Corner _bottomLeft;
        float _tTop = 0.0f;
        float _tRight = 0.0f;
        float _tBottom = 0.0f;
        float _tLeft = 0.0f;
    };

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

    /// The meshes the lists are uploaded into ("[DrawArea] Area: <side>" and
    /// "[DrawArea] Border: <side>"), 32-bit and dynamic.
    const Mesh& AreaMesh() const { return *_areaMesh; }
    const Mesh& BorderMesh() const { return *_borderMesh; }
    /// The geometry of the last cell added that the side's contour crosses
    /// (cells wholly in or out of the territory skip it).
    const AreaMath& Math() const { return _math; }

private:
    enum class Shapes { Area, Border };
    void AddFullCell(const Vector3& topLeft, const Vector3& topRight, const Vector3& bottomRight,
                     const Vector3& bottomLeft);
    void AddCell(Shapes shapes, int cellCase, std::vector<Vector3>& vertices, std::vector<int>& triangles) const;
    void Draw(Mesh& mesh, Material* material, Camera* camera, const Vector3& position) const;

    ArmyType _type;
    // Held weakly: a material let go of by its owner is simply not drawn.
    Ref<Material> _areaMaterial;
    Ref<Material> _borderMaterial;
    bool _isRenderArea = false;
    bool _isRenderBorder = false;
    std::unique_ptr<Mesh> _areaMesh;
    std::unique_ptr<Mesh> _borderMesh;
    std::vector<Vector3> _areaVertices;
    std::vector<Vector3> _borderVertices;
    std::vector<int> _areaTriangles;
    std::vector<int> _borderTriangles;
    MaterialPropertyBlock _block;
    AreaMath _math;
};

}  // namespace Vantu::Frontline
