#pragma once
#include <engine/math/Vector3.h>

/// A half-line: where it starts and the way it goes. The direction is kept
/// at unit length (zero stays zero), so a point's distance along the ray is
/// a world distance.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
