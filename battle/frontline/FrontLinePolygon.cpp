#include "battle/frontline/FrontLinePolygon.h"

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Frontline {

// STAND-IN: front line grid (contract stub; the grid's own work replaces it).

void FrontLinePolygon::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    Visit(v, "_points", _points);
}

Vector3 FrontLinePolygon::GetPointWorldSpace(int index) const {
    return transform()->TransformPoint(_points[static_cast<size_t>(index)]);
}
bool FrontLinePolygon::PointIsInsidePolygon(const Vector3&) const { return false; }
bool PointIsInsidePolygon(const Vector3&, std::span<const Vector3>) { return false; }

}  // namespace Vantu::Frontline
