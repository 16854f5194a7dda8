/*
 * Turns grid cells into two meshes for one side: the fill of its territory and a strip along its
 * edge. Each cell's four corners form a case number from 0 to 15, which picks polygons from two
 * constant tables; AreaMath supplies the points where the contour crosses the cell's edges. Within
 * a frame the order is Clear, then Update for each cell, then Render, which uploads the gathered
 * lists and draws them.
 */
#include "battle/frontline/FrontLineDrawArea.h"

#include <engine/math/Quaternion.h>
#include <engine/render/Graphics.h>
#include <engine/render/Material.h>
#include <engine/render/Mesh.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace Vantu::Frontline {

namespace {

/// The points a cell's polygons are made of: the corners, the contour's
/// crossing of each edge, and the crossings moved along their edges by the
/// line width (forwards, then back).
enum class Pt : std::uint8_t {
    // The switch in PointOf has to know every name added here, or the new point falls through to
    // the zero vector.
    BL, BR, TL, TR,
    Left, Bottom, Right, Top,
    LeftOffset, BottomOffset, RightOffset, TopOffset,
    BackLeftOffset, BackBottomOffset, BackRightOffset, BackTopOffset,
};

struct Polygon {
    // Only the first `count` points are meaningful; a pentagon is the largest shape a cell needs.
    std::uint8_t count = 0;
    std::array<Pt, 5> points{};
};

/// At most two polygons per cell: the diagonal cases keep their two corners apart.
struct CellShapes {
    // Zero means the cell adds nothing to that mesh.
    std::uint8_t count = 0;
    std::array<Polygon, 2> polygons{};
};

// The trailing BL entries are padding to fill the array; AddPolygon stops at the count and never
// reads them.
constexpr Polygon Tri(Pt a, Pt b, Pt c) { return {3, {a, b, c, Pt::BL, Pt::BL}}; }
constexpr Polygon Quad(Pt a, Pt b, Pt c, Pt d) { return {4, {a, b, c, d, Pt::BL}}; }
constexpr Polygon Penta(Pt a, Pt b, Pt c, Pt d, Pt e) { return {5, {a, b, c, d, e}}; }
constexpr CellShapes One(Polygon a) { return {1, {a, Polygon{}}}; }
constexpr CellShapes Two(Polygon a, Polygon b) { return {2, {a, b}}; }

using enum Pt;

// The filled part of a cell by case; every polygon runs clockwise seen from above.
constexpr std::array<CellShapes, 16> AREA_SHAPES{
    CellShapes{},
    One(Tri(BL, Left, Bottom)),
    One(Tri(BR, Bottom, Right)),
    One(Quad(BL, Left, Right, BR)),
    One(Tri(TL, Top, Left)),
    One(Quad(BL, TL, Top, Bottom)),
    Two(Tri(BR, Bottom, Right), Tri(TL, Top, Left)),
    One(Penta(BL, TL, Top, Right, BR)),
    One(Tri(TR, Right, Top)),
    Two(Tri(BL, Left, Bottom), Tri(TR, Right, Top)),
    One(Quad(Bottom, Top, TR, BR)),
    One(Penta(BR, BL, Left, Top, TR)),
    One(Quad(Left, TL, TR, Right)),
    One(Penta(TL, TR, Right, Bottom, BL)),
    One(Penta(TR, BR, Bottom, Left, TL)),
    One(Quad(BL, TL, TR, BR)),
};

// The strip along the contour by case: (offset, crossing) on the first edge,
// then (crossing, offset) on the second, the offsets on the held side.
constexpr std::array<CellShapes, 16> BORDER_SHAPES{
    CellShapes{},
    One(Quad(LeftOffset, Left, Bottom, BackBottomOffset)),
    One(Quad(BottomOffset, Bottom, Right, RightOffset)),
    One(Quad(LeftOffset, Left, Right, RightOffset)),
    One(Quad(BackTopOffset, Top, Left, BackLeftOffset)),
    One(Quad(BackTopOffset, Top, Bottom, BackBottomOffset)),
    Two(Quad(BottomOffset, Bottom, Right, RightOffset), Quad(BackTopOffset, Top, Left, BackLeftOffset)),
    One(Quad(BackTopOffset, Top, Right, RightOffset)),
    One(Quad(BackRightOffset, Right, Top, TopOffset)),
    Two(Quad(LeftOffset, Left, Bottom, BackBottomOffset), Quad(BackRightOffset, Right, Top, TopOffset)),
    One(Quad(BottomOffset, Bottom, Top, TopOffset)),
    One(Quad(LeftOffset, Left, Top, TopOffset)),
    One(Quad(BackRightOffset, Right, Left, BackLeftOffset)),
    One(Quad(BackRightOffset, Right, Bottom, BackBottomOffset)),
    One(Quad(BottomOffset, Bottom, Left, BackLeftOffset)),
    CellShapes{},  // a fully held cell has no contour
};

// All four corner bits set: 1 + 2 + 4 + 8.
constexpr int FULL_CASE = 15;

Vector3 PointOf(const FrontLineDrawArea::AreaMath& math, Pt point) {
    switch (point) {
        case BL: return math.BottomLeft();
        case BR: return math.BottomRight();
        case TL: return math.TopLeft();
        case TR: return math.TopRight();
        case Left: return math.Left();
        case Bottom: return math.Bottom();
        case Right: return math.Right();
        case Top: return math.Top();
        case LeftOffset: return math.LeftOffset();
        case BottomOffset: return math.BottomOffset();
        case RightOffset: return math.RightOffset();
        case TopOffset: return math.TopOffset();
        case BackLeftOffset: return math.BackLeftOffset();
        case BackBottomOffset: return math.BackBottomOffset();
        case BackRightOffset: return math.BackRightOffset();
        case BackTopOffset: return math.BackTopOffset();
    }
    return {};
}

/// Appends the polygon's own vertices and fans its triangles from the first.
void AddPolygon(const FrontLineDrawArea::AreaMath& math, const Polygon& polygon, std::vector<Vector3>& vertices,
                std::vector<int>& triangles) {
    // Indices are relative to what the list already holds: a quad added after 8 vertices gives the
    // triangles 8, 9, 10 and 8, 10, 11. Polygons share no vertices, so each can be appended
    // without looking at its neighbours.
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < polygon.count; ++i) vertices.push_back(PointOf(math, polygon.points[static_cast<size_t>(i)]));
    for (int i = 1; i + 1 < polygon.count; ++i) {
        triangles.push_back(first);
        triangles.push_back(first + i);
        triangles.push_back(first + i + 1);
    }
}

std::unique_ptr<Mesh> MakeMesh(const char* kind, ArmyType side) {
    auto mesh = std::make_unique<Mesh>(std::string("[DrawArea] ") + kind + ": " + ToString(side));
    // Full cells add four vertices each, so 16-bit indices would run out after 16,384 of them.
    mesh->SetIndexFormat(IndexFormat::UInt32);
    // The contents are replaced on each Render.
    mesh->MarkDynamic();
    return mesh;
}

}  // namespace

// --- AreaMath ---

float FrontLineDrawArea::AreaMath::EdgeParameter(float a, float b) {
    constexpr float SMALLEST = std::numeric_limits<float>::denorm_min();
    // For weights of zero or more this asks whether either is 0. The contour then depends on the
    // other weight alone: a = 0.6, b = 0 gives 0.6, and a = 0, b = 0.3 gives 0.7. Two zeros give
    // 0, the edge's first end.
    if (a < SMALLEST || b < SMALLEST) return a >= b ? a : 1.0f - b;
    // The heavier end pushes the crossing away from itself: equal weights give the midpoint 0.5,
    // while a = 0.8, b = 0.4 gives 0.7. Weights from 0 to 1 keep the result on the edge.
    return (1.0f - b + a) / 2.0f;
}

FrontLineDrawArea::AreaMath::Corner FrontLineDrawArea::AreaMath::Take(const FrontLineGridPoint& point) {
    // An inactive point weighs nothing but keeps its type, so it still counts towards the cell's
    // case.
    return {point.Position, point.Active ? point.Weight : 0.0f, point.Type};
}

void FrontLineDrawArea::AreaMath::SetPoints(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                                            const FrontLineGridPoint& bottomRight,
                                            const FrontLineGridPoint& bottomLeft) {
    _topLeft = Take(topLeft);
    _topRight = Take(topRight);
    _bottomRight = Take(bottomRight);
    _bottomLeft = Take(bottomLeft);
    // The horizontal edges run left to right and the vertical ones top to bottom, the same
    // directions TopAt, RightAt, BottomAt and LeftAt use. Because a cell's right edge is its
    // neighbour's left edge taken the same way, both compute the same crossing and the contour
    // joins without a gap.
    _tTop = EdgeParameter(_topLeft.weight, _topRight.weight);
    _tRight = EdgeParameter(_topRight.weight, _bottomRight.weight);
    _tBottom = EdgeParameter(_bottomLeft.weight, _bottomRight.weight);
    _tLeft = EdgeParameter(_topLeft.weight, _bottomLeft.weight);
}

// At 0 this is the left corner and at 1 the right one; the other three edges work alike from their
// own first corner.
Vector3 FrontLineDrawArea::AreaMath::TopAt(float t) const {
    return _topLeft.position + (_topRight.position - _topLeft.position) * t;
}

Vector3 FrontLineDrawArea::AreaMath::RightAt(float t) const {
    return _topRight.position + (_bottomRight.position - _topRight.position) * t;
}

Vector3 FrontLineDrawArea::AreaMath::BottomAt(float t) const {
    return _bottomLeft.position + (_bottomRight.position - _bottomLeft.position) * t;
}

Vector3 FrontLineDrawArea::AreaMath::LeftAt(float t) const {
    return _topLeft.position + (_bottomLeft.position - _topLeft.position) * t;
}

int FrontLineDrawArea::AreaMath::Case(ArmyType side) const {
    // The bit values are the index order of both shape tables. With only the two bottom corners
    // held the case is 1 + 2 = 3, whose fill is the quad BL, Left, Right, BR.
    return (_bottomLeft.type == side ? 1 : 0) | (_bottomRight.type == side ? 2 : 0) |
           (_topLeft.type == side ? 4 : 0) | (_topRight.type == side ? 8 : 0);
}

// --- FrontLineDrawArea ---

FrontLineDrawArea::FrontLineDrawArea(ArmyType side, Material* areaMaterial, Material* borderMaterial)
    : _type(side),
      _areaMaterial(areaMaterial),
      _borderMaterial(borderMaterial),
      _isRenderArea(areaMaterial != nullptr),
      _isRenderBorder(borderMaterial != nullptr),
      _areaMesh(MakeMesh("Area", side)),
      _borderMesh(MakeMesh("Border", side)) {}

// Defined here, where Mesh is a complete type, as destroying the owned meshes requires.
FrontLineDrawArea::~FrontLineDrawArea() = default;

void FrontLineDrawArea::Clear() {
    // Clearing a vector keeps its capacity, so later frames of similar size do not allocate again.
    _areaVertices.clear();
    _areaTriangles.clear();
    _borderVertices.clear();
    _borderTriangles.clear();
}

void FrontLineDrawArea::Update(const FrontLineGridPoint& topLeft, const FrontLineGridPoint& topRight,
                               const FrontLineGridPoint& bottomRight, const FrontLineGridPoint& bottomLeft) {
    // Has to use the same bits as AreaMath::Case, since it indexes the same tables. Only ownership
    // counts here; weights merely shift the crossings later.
    const int cellCase = (bottomLeft.Type == _type ? 1 : 0) | (bottomRight.Type == _type ? 2 : 0) |
                         (topLeft.Type == _type ? 4 : 0) | (topRight.Type == _type ? 8 : 0);
    // Most cells lie wholly inside or outside the side's territory: they
    // need no contour, so the edge math is skipped for them.
    if (cellCase == 0) return;
    if (cellCase == FULL_CASE) {
        if (_isRenderArea) AddFullCell(topLeft.Position, topRight.Position, bottomRight.Position, bottomLeft.Position);
        return;
    }
    // The crossings have to be set before AddCell, which reads them through PointOf.
    _math.SetPoints(topLeft, topRight, bottomRight, bottomLeft);
    if (_isRenderArea) AddCell(Shapes::Area, cellCase, _areaVertices, _areaTriangles);
    if (_isRenderBorder) AddCell(Shapes::Border, cellCase, _borderVertices, _borderTriangles);
}

void FrontLineDrawArea::AddFullCell(const Vector3& topLeft, const Vector3& topRight, const Vector3& bottomRight,
                                    const Vector3& bottomLeft) {
    // The quad (BL, TL, TR, BR) of the table, fanned from BL.
    const int first = static_cast<int>(_areaVertices.size());
    _areaVertices.push_back(bottomLeft);
    _areaVertices.push_back(topLeft);
    _areaVertices.push_back(topRight);
    _areaVertices.push_back(bottomRight);
    // Two triangles, BL-TL-TR and BL-TR-BR, in the same clockwise order as the table's polygons.
    for (int offset : {0, 1, 2, 0, 2, 3}) _areaTriangles.push_back(first + offset);
}

void FrontLineDrawArea::AddCell(Shapes shapes, int cellCase, std::vector<Vector3>& vertices,
                                std::vector<int>& triangles) const {
    const CellShapes& cell = (shapes == Shapes::Area ? AREA_SHAPES : BORDER_SHAPES)[static_cast<size_t>(cellCase)];
    // Case 6, with BR and TL held, adds two separate triangles to the fill: six vertices and six
    // indices. Case 3 adds one quad: four vertices and six indices.
    for (int i = 0; i < cell.count; ++i) AddPolygon(_math, cell.polygons[static_cast<size_t>(i)], vertices, triangles);
}

void FrontLineDrawArea::Render(Camera* camera, const Vector3& position) {
    if (_isRenderArea) {
        // The old triangles are dropped before the new vertices go in, as they could index
        // vertices a shorter list no longer has.
        _areaMesh->Clear();
        _areaMesh->SetVertices(_areaVertices);
        _areaMesh->SetTriangles(_areaTriangles, 0, false);  // SetVertices placed the bounds
        _areaMesh->RecalculateNormals();
        Draw(*_areaMesh, _areaMaterial.Get(), camera, position + Vector3::up() * AreaYOffset);
    }
    if (_isRenderBorder) {
        _borderMesh->Clear();
        _borderMesh->SetVertices(_borderVertices);
        _borderMesh->SetTriangles(_borderTriangles, 0, false);
        // Fill and strip have their own height offsets, each added on top of the caller's
        // position.
        Draw(*_borderMesh, _borderMaterial.Get(), camera, position + Vector3::up() * BorderYOffset);
    }
}

void FrontLineDrawArea::Draw(Mesh& mesh, Material* material, Camera* camera, const Vector3& position) const {
    // The render flags are fixed at construction, so they can still be true after the material
    // itself has gone.
    if (material == nullptr) return;  // its owner let it go: nothing to draw it with
    Graphics::DrawMesh(&mesh, position, Quaternion::identity(), material, DrawLayer, camera, 0, &_block, false);
}

}  // namespace Vantu::Frontline
