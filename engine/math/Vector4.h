/*
 * Inline arithmetic over four floats in which w is treated like any other component, including in
 * lengths, dot products and interpolation. It therefore does no perspective division, and code
 * holding homogeneous points must manage w itself. Lerp and Normalize are thin layers over
 * LerpUnclamped and normalized, and nothing here keeps state between calls. Going to Vector3 takes
 * an explicit xyz() call, so w is not lost through a silent conversion.
 */
#pragma once
#include <cassert>
#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/math/Vector3.h>

/// Four floats: homogeneous points, matrix columns, packed shader values.
/// Equality is exact.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // By the usual homogeneous convention w = 1 marks a point, which a matrix's translation moves,
    // and w = 0 a direction, which it does not. xyz() returns the first three components without
    // dividing by w.
    constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Drops w.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    // The reference points into this vector, so writing v[3] changes w. The index must be 0 to 3;
    // the assert checking that vanishes when NDEBUG is defined.
    float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction; zero for vectors shorter than 1e-5.
    Vector4 normalized() const {
        float m = magnitude();
        // w is scaled along with the rest: (1, 1, 1, 1) has length 2 and becomes 0.5 in each
        // component, so a point with w = 1 does not keep it.
        if (m > 1e-5f) return {x / m, y / m, z / m, w / m};
        return zero();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(const Vector4& a, const Vector4& b) {
        // The w difference counts as well; for two vectors with equal w this equals the 3D
        // distance of their xyz parts.
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
    }
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 toTarget{target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w};
        float sqr = toTarget.sqrMagnitude();
        // Returning at zero distance keeps the division below defined, and the sign test stops a
        // negative step from passing as a reach once squared.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // A step of 1 over a distance of 4 gives k = 0.25, applied to w too.
        float k = maxDistanceDelta / std::sqrt(sqr);
        return {current.x + toTarget.x * k, current.y + toTarget.y * k, current.z + toTarget.z * k,
                current.w + toTarget.w * k};
    }
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Project(const Vector4& v, const Vector4& onNormal) {
        float sqr = Dot(onNormal, onNormal);
        // A near-zero onNormal has no usable direction and would make the division blow up, so the
        // projection is defined as zero.
        if (sqr < Mathf::Epsilon) return zero();
        float k = Dot(v, onNormal) / sqr;
        return {onNormal.x * k, onNormal.y * k, onNormal.z * k, onNormal.w * k};
    }
    // Chosen per component, so the result may equal neither input: x can come from a and w from b.
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    Vector4& operator+=(const Vector4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    Vector4& operator-=(const Vector4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    // s is a copy, so v /= v.w divides all four components by the original w, even though w itself
    // changes last. A zero s is not checked and gives infinities or NaN.
    Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    // Subtracting two points with w = 1 leaves w = 0, a direction; adding them gives w = 2.
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    // A NaN component makes a vector unequal even to itself, while 0 and -0 compare equal.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};
