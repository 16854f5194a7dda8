/*
 * Inline 3D float arithmetic with no shared state; static functions return new values, and only
 * Normalize, the compound operators and the mutable index write to the vector. Project is the base
 * of ProjectOnPlane, and Angle together with Cross yields SignedAngle. Degenerate input is caught
 * before the divisions in normalized, MoveTowards, Project and Angle, whereas the plain division
 * operators leave the divisor to the caller. Conversions to and from Vector2 are implicit in both
 * directions, so passing through a Vector2 silently loses z.
 */
#pragma once
#include <cassert>
#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/math/Vector2.h>

/// A 3D point or direction in float, in the engine's left-handed frame:
/// +x right, +y up, +z forward. Equality is exact.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    /// A flat vector gets z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    /// Drops z.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; zero for vectors shorter than 1e-5.
    Vector3 normalized() const {
        // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). Callers that need a true direction
        // must handle the zero result for tiny input.
        float m = magnitude();
        if (m > 1e-5f) return {x / m, y / m, z / m};
        return zero();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// In the left-handed frame Cross(right, up) is forward.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        // For right (1, 0, 0) and up (0, 1, 0) only the last term survives, 1 * 1 - 0 * 0, giving
        // (0, 0, 1). Swapping the operands negates the result, and parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // Values of t outside 0..1 extrapolate along the line: from 2 to 6, t = 0.25 gives 3 and t
        // = 1.5 gives 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Steps from current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        Vector3 toTarget{target.x - current.x, target.y - current.y, target.z - current.z};
        float sqr = toTarget.sqrMagnitude();
        // Being already at the target has to return here whatever the step, or k below would
        // divide by zero. A negative step is kept out of the squared comparison, since -5 would
        // otherwise count as a reach of 5.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float dist = std::sqrt(sqr);
        // Fraction of the way to cover: a step of 2.5 towards a target 10 away gives 0.25. With a
        // negative step k is negative and the point backs away.
        float k = maxDistanceDelta / dist;
        return {current.x + toTarget.x * k, current.y + toTarget.y * k, current.z + toTarget.z * k};
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// The part of v along onNormal; zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sqr = Dot(onNormal, onNormal);
        // The threshold applies to the squared length, and it guards the division that follows.
        if (sqr < Mathf::Epsilon) return zero();
        // Dividing by the squared length means onNormal need not be unit length: v = (3, 4, 0) on
        // (2, 0, 0) gives 6 / 4 = 1.5 and a result of (3, 0, 0).
        float k = Dot(v, onNormal) / sqr;
        return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
    }
    /// v with its part along the plane's normal removed.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        // A zero normal projects to zero, so v then comes back unchanged. For v = (3, 4, 5) and
        // normal (0, 2, 0), along is (0, 4, 0) and (3, 0, 5) remains.
        Vector3 along = Project(v, planeNormal);
        return {v.x - along.x, v.y - along.y, v.z - along.z};
    }
    /// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        // Multiplying the squared lengths first gives the product of both lengths with a single
        // square root.
        float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    /// Angle in degrees, signed by the side of axis the rotation from -> to turns around.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // The axis decides only the sign; the size is the full angle between the vectors, not one
        // measured in the plane across the axis. From forward to right the cross product is (0, 1,
        // 0), so the angle is +90 around up and -90 around down.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sqr = v.sqrMagnitude();
        // Comparing squares spares the square root for vectors already within the limit, which are
        // returned untouched.
        if (sqr > maxLength * maxLength) {
            float k = maxLength / std::sqrt(sqr);
            return {v.x * k, v.y * k, v.z * k};
        }
        return v;
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    // o may be this same vector: each component reads only its own counterpart, so v += v doubles
    // correctly.
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    // Adding a Vector3 and a Vector2 is ambiguous, because this operator and Vector2's each need
    // one conversion; convert one side explicitly.
    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};
