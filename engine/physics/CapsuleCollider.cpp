/*
 * Turns a capsule's radius, height and axis into a physics shape under a given scale. The setters
 * store a value and then call ShapeChanged, while clamping waits until Shape is asked for.
 */
#include <engine/physics/CapsuleCollider.h>

#include <engine/core/Log.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Logger::Log(LogType::Error, "CapsuleCollider::SetDirection: the direction is 0, 1 or 2", this);
        // A refused direction leaves the old one in place and reports no change.
        return;
    }
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape(const Vector3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    // A direction read from data out of range falls back to the default axis.
    int axis = _direction >= 0 && _direction <= 2 ? _direction : 1;
    shape.axis = axis;
    // The larger scale of the two other axes widens the radius: scale (2, 1, 3) along axis 1 gives
    // 3.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, std::fabs(scale[i]));
    }
    shape.radius = std::max(0.0f, _radius) * across;
    float length = std::max(0.0f, _height) * std::fabs(scale[axis]);
    // The height includes both round caps. Height 2 with radius 0.5 leaves 0.5; a radius of 1 or
    // more leaves 0, a sphere.
    shape.halfSegment = std::max(0.0f, length * 0.5f - shape.radius);
    return shape;
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    Visit(visitor, "center", _center);
    Visit(visitor, "radius", _radius);
    Visit(visitor, "height", _height);
    Visit(visitor, "direction", _direction);
}
