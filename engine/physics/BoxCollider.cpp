/*
 * Turns a box's size and the given scale into a physics shape, with setters that report each
 * change through ShapeChanged.
 */
#include <engine/physics/BoxCollider.h>

#include <engine/serialization/FieldVisitor.h>

#include <cmath>

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape(const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    Vector3 scaled = Vector3::Scale(_size, scale) * 0.5f;
    // Either factor may be negative: size 2 at scale -3 gives -3 halved, stored as 3.
    shape.halfExtents = {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
    return shape;
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Visit(visitor, "center", _center);
    Visit(visitor, "size", _size);
}
