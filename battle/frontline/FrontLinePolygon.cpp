/*
 * Converts outline points between local and world space and tests whether a ground position lies
 * inside. Both inside tests flip a flag for each edge that EdgeCrossed reports, so an odd number
 * of crossings means inside. Because points are stored locally, the world outline follows the
 * object's transform.
 */
#include "battle/frontline/FrontLinePolygon.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

namespace {

/// Whether the edge from `a` to `b` is crossed by the ray from `point`
/// towards smaller x; an edge level in z never counts, so no division by zero.
bool EdgeCrossed(const Vector3& point, const Vector3& a, const Vector3& b) {
    // Half-open ranges count a corner shared by a rising and a falling edge exactly once or not at
    // all, never doubled on a passing ray.
    const bool spans = (point.z >= a.z && point.z < b.z) || (point.z >= b.z && point.z < a.z);
    return spans && point.x > a.x + (b.x - a.x) * (point.z - a.z) / (b.z - a.z);
}

}  // namespace

bool PointIsInsidePolygon(const Vector3& point, std::span<const Vector3> polygon) {
    bool inside = false;
    // With no points the size minus one wraps around, but the loop never runs and the answer is
    // false.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        if (EdgeCrossed(point, polygon[i], polygon[j])) inside = !inside;
    }
    return inside;
}

void FrontLinePolygon::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Visit(v, "_points", _points);
}

Vector3 FrontLinePolygon::GetPointWorldSpace(int index) const {
    return transform()->TransformPoint(_points[static_cast<size_t>(index)]);
}

// Transforms points as it goes, so repeated tests are cheaper against a prepared world outline.
bool FrontLinePolygon::PointIsInsidePolygon(const Vector3& point) const {
    if (_points.empty()) return false;
    bool inside = false;
    Vector3 previous = GetPointWorldSpace(Count() - 1);
    for (int i = 0; i < Count(); ++i) {
        const Vector3 current = GetPointWorldSpace(i);
        if (EdgeCrossed(point, current, previous)) inside = !inside;
        previous = current;
    }
    return inside;
}

void FrontLinePolygon::AddPointWorldSpace(const Vector3& worldPosition) {
    _points.push_back(transform()->InverseTransformPoint(Vector3(worldPosition.x, 0.0f, worldPosition.z)));
}

void FrontLinePolygon::SetPointWorldSpace(int index, const Vector3& worldPosition) {
    if (index < 0 || index >= Count()) return;
    Vector3& stored = _points[static_cast<size_t>(index)];
    // Saved first because the inverse transform overwrites all three coordinates.
    const float y = stored.y;
    stored = transform()->InverseTransformPoint(worldPosition);
    stored.y = y;
}

int FrontLinePolygon::LinesCount() const { return Count() < 2 ? 0 : Count(); }

Vector3 FrontLinePolygon::GetLineStart(int index) const { return GetPointWorldSpace(index); }

Vector3 FrontLinePolygon::GetLineEnd(int index) const { return GetPointWorldSpace((index + 1) % Count()); }

}  // namespace Vantu::Frontline
