#pragma once
#include <engine/core/Component.h>
#include <engine/math/Vector3.h>

#include <span>
#include <vector>

namespace Vantu::Frontline {

/// A closed outline on the ground (obstacles, start areas, tower areas), its
/// points kept in the object's local space.
///
/// Serialized fields: "_points" (local points).
class FrontLinePolygon : public Component {
public:
    int Count() const { return static_cast<int>(_points.size()); }
    /// The local point at `index` in world space.
    Vector3 GetPointWorldSpace(int index) const;
    /// Even-odd test in x and z (y ignored) against the world-space outline.
    bool PointIsInsidePolygon(const Vector3& point) const;
    /// Stores the world point with its y set to 0, in local space.
    void AddPointWorldSpace(const Vector3& worldPosition);
    /// Replaces a point by a world position, keeping the stored y.
    void SetPointWorldSpace(int index, const Vector3& worldPosition);
    void Clear() { _points.clear(); }
    /// 0 below two points, else the point count.
    int LinesCount() const;
    Vector3 GetLineStart(int index) const;
    /// The next point, wrapping to point 0 after the last.
    Vector3 GetLineEnd(int index) const;

    const std::vector<Vector3>& LocalPoints() const { return _points; }
    void SetLocalPoints(std::vector<Vector3> points) { _points = std::move(points); }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontLinePolygon"; }

private:
    std::vector<Vector3> _points;
};

/// The even-odd crossing test in the x-z plane: for each edge from point j
/// to point i (j starting at the last point) the edge counts when the
/// point's z lies in [zi, zj) or [zj, zi), and is crossed when the point's x
/// is greater than the edge's x at that z.
bool PointIsInsidePolygon(const Vector3& point, std::span<const Vector3> polygon);

}  // namespace Vantu::Frontline
