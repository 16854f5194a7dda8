/*
 * Integer counterpart of Vector2 for values that must stay exact, such as grid steps. Sums,
 * differences and int scaling remain in ints, while lengths, distances and float factors move over
 * to float. The conversion to Vector2 is implicit, but the way back has to be chosen by name
 * through RoundToInt, FloorToInt or CeilToInt.
 */
#pragma once
#include <cassert>
#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/math/Vector2.h>

/// A 2D vector of ints: grid cells, integer ranges (x to y), pixel sizes.
/// Converts implicitly to Vector2.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Float holds whole numbers exactly only up to 16777216 in magnitude; larger components may be
    // rounded here.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    int operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    int& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    // The sum has to fit in an int, as signed overflow is undefined: (40000, 40000) would need
    // 3200000000. magnitude() converts to float before multiplying and so does not share this
    // limit.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }

    // The subtraction is done in ints, so each difference must fit in one; (1, 2) and (4, 6) give
    // (-3, -4) and a distance of 5.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
    Vector2Int& operator-=(Vector2Int o) { x -= o.x; y -= o.y; return *this; }
    Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int a) { return {a.x * s, a.y * s}; }
    /// A float factor gives a float vector, never a truncated one.
    friend constexpr Vector2 operator*(Vector2Int a, float s) { return Vector2(a) * s; }
    // Without the float overloads the factor would convert to int and 0.5f * v would be zero,
    // because Vector2's own operators are not looked up when no operand is a Vector2.
    friend constexpr Vector2 operator*(float s, Vector2Int a) { return Vector2(a) * s; }
    /// Integer division, truncating towards zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int s) { return {a.x / s, a.y / s}; }
    // Comparing with a Vector2 does not come here: the int side converts and Vector2's operator
    // compares floats.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }
};
