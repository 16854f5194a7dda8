/*
 * Describes a sphere by its centre and radius, reporting edits through ShapeChanged and computing
 * the scaled geometry on request.
 */
#include <engine/physics/SphereCollider.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape(const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // A sphere cannot stretch per axis, so the largest absolute scale wins: radius 0.5 at scale
    // (1, -3, 2) gives 1.5.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    shape.radius = std::max(0.0f, _radius) * largest;
    return shape;
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Visit(visitor, "center", _center);
    Visit(visitor, "radius", _radius);
}
