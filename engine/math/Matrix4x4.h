#pragma once
#include <cassert>

#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/math/Vector4.h>

/// A 4x4 float matrix stored column by column (element (row, col) at
/// values[col * 4 + row]); it multiplies column vectors: M * v. Transforms
/// compose right to left, so TRS(p, r, s) scales, then rotates, then moves.
/// Projections follow the OpenGL clip-space convention (depth -1..1, the
/// camera looking down its -z in view space).
struct Matrix4x4 {
    float values[16] = {};

    constexpr Matrix4x4() = default;
    /// From four columns.
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    static Matrix4x4 zero() { return Matrix4x4{}; }
    static Matrix4x4 identity();

    float m(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return values[col * 4 + row];
    }
    float& m(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return values[col * 4 + row];
    }

    Vector4 GetColumn(int col) const;
    void SetColumn(int col, const Vector4& column);
    Vector4 GetRow(int row) const;
    void SetRow(int row, const Vector4& v);

    /// Translation, then rotation, then scale, applied to a point in that
    /// reverse order (scale first).
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    /// Perspective projection; fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Object-to-world matrix of something at from facing to, with its up
    /// towards up: TRS(from, LookRotation(to - from, up), one).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    float determinant() const;
    /// The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    /// Transforms a point, dividing by the resulting w (for projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// Transforms a point by the upper 3x4 part (no projection, no divide).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// Transforms a direction: rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};
