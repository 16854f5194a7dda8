/*
 * Builds, combines and inverts 4x4 transforms on the column-major storage behind m(row, col). The
 * factories start from a zeroed or identity matrix and write just the entries that differ; TRS
 * extends Rotate, and LookAt goes through TRS. The determinant and the inverse share one set of
 * 2x2 minors, so the minors' index order ties three functions together. Points, directions and
 * full vectors take separate paths, which differ in whether translation and the divide by w take
 * part.
 */
#include <engine/math/Matrix4x4.h>

#include <cmath>

// The arguments are columns, so a call laid out like a written matrix comes out transposed; in an
// affine transform c3 holds the translation.
Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    // With col * 4 + row indexing the diagonal lies 5 apart; the other entries are already zero
    // from the default initialiser.
    r.values[0] = r.values[5] = r.values[10] = r.values[15] = 1.0f;
    return r;
}

Vector4 Matrix4x4::GetColumn(int col) const { return {m(0, col), m(1, col), m(2, col), m(3, col)}; }

void Matrix4x4::SetColumn(int col, const Vector4& column) {
    m(0, col) = column.x;
    m(1, col) = column.y;
    m(2, col) = column.z;
    m(3, col) = column.w;
}

Vector4 Matrix4x4::GetRow(int row) const { return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)}; }

void Matrix4x4::SetRow(int row, const Vector4& v) {
    m(row, 0) = v.x;
    m(row, 1) = v.y;
    m(row, 2) = v.z;
    m(row, 3) = v.w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns of the rotation equals Rotate * Scale without a full product.
    // Multiplying rows instead would scale after rotating.
    for (int row = 0; row < 3; ++row) {
        r.m(row, 0) *= scale.x;
        r.m(row, 1) *= scale.y;
        r.m(row, 2) *= scale.z;
    }
    r.m(0, 3) = position.x;
    r.m(1, 3) = position.y;
    r.m(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity();
    r.m(0, 3) = v.x;
    r.m(1, 3) = v.y;
    r.m(2, 3) = v.z;
    return r;
}

// Expects a unit quaternion, since nothing here normalises it; another length would distort the
// result. For q = (0, 0, 0.7071, 0.7071), zz and wz are 0.5, so column 0 becomes (0, 1, 0): +x
// turns onto +y, 90 degrees about z.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r.m(0, 0) = 1.0f - 2.0f * (yy + zz);
    r.m(0, 1) = 2.0f * (xy - wz);
    r.m(0, 2) = 2.0f * (xz + wy);
    r.m(1, 0) = 2.0f * (xy + wz);
    r.m(1, 1) = 1.0f - 2.0f * (xx + zz);
    r.m(1, 2) = 2.0f * (yz - wx);
    r.m(2, 0) = 2.0f * (xz - wy);
    r.m(2, 1) = 2.0f * (yz + wx);
    r.m(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r.m(0, 0) = v.x;
    r.m(1, 1) = v.y;
    r.m(2, 2) = v.z;
    // The matrix starts at zero, so without this a point's w, and with it any translation
    // multiplied in later, would be lost.
    r.m(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    // Negative for zNear < zFar. With near 1 and far 3 it is -2, giving entries -2 and -3: z = -1
    // maps to -1 / 1 = -1, and z = -3 maps to 3 / 3 = 1. Equal planes would divide by zero.
    float depth = zNear - zFar;
    Matrix4x4 r;
    r.m(0, 0) = f / aspect;
    r.m(1, 1) = f;
    r.m(2, 2) = (zFar + zNear) / depth;
    r.m(2, 3) = 2.0f * zFar * zNear / depth;
    // Copies -z into w, so the later divide shrinks things with distance in front of the camera.
    r.m(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    // Each axis maps its range onto -1..1: left 0 and right 4 give scale 0.5 and offset -1, so 0
    // lands on -1 and 4 on 1.
    r.m(0, 0) = 2.0f / (right - left);
    r.m(1, 1) = 2.0f / (top - bottom);
    r.m(2, 2) = -2.0f / (zFar - zNear);
    r.m(0, 3) = -(right + left) / (right - left);
    r.m(1, 3) = -(top + bottom) / (top - bottom);
    r.m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // This turns +z towards the target, while the projections look down -z, so the result is not a
    // view matrix. When from equals to, the rotation is identity.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

namespace {
// The 2x2 minors of the lower two rows and of the upper two rows, shared by
// the determinant and the inverse (Laplace expansion by complementary minors).
struct Minors {
    // Both arrays order their column pairs 01, 02, 03, 12, 13, 23, so the pair complementary to
    // index i sits at 5 - i.
    float s[6];
    float c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
    auto e = [&a](int row, int col) { return a.m(row, col); };
    Minors n;
    n.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    n.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    n.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    n.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    n.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    n.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    n.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    n.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    n.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    n.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    n.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    n.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    return n;
}

float Determinant(const Minors& n) {
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
           n.s[5] * n.c[0];
}
}  // namespace

float Matrix4x4::determinant() const { return Determinant(ComputeMinors(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
    Minors n = ComputeMinors(*this);
    float det = Determinant(n);
    // Only an exact zero or a non-finite value counts as singular. A tolerance would reject valid
    // small scales: a uniform 0.01 already has determinant 1e-6.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float k = 1.0f / det;
    auto e = [this](int row, int col) { return m(row, col); };
    const float* s = n.s;
    const float* c = n.c;
    Matrix4x4 r;
    // Each entry is a signed cofactor, transposed, over the determinant. Result columns 0 and 1
    // pair an upper row with the lower minors c; columns 2 and 3 pair a lower row with the upper
    // minors s.
    r.m(0, 0) = (e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3]) * k;
    r.m(0, 1) = (-e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3]) * k;
    r.m(0, 2) = (e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3]) * k;
    r.m(0, 3) = (-e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]) * k;
    r.m(1, 0) = (-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1]) * k;
    r.m(1, 1) = (e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1]) * k;
    r.m(1, 2) = (-e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1]) * k;
    r.m(1, 3) = (e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]) * k;
    r.m(2, 0) = (e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0]) * k;
    r.m(2, 1) = (-e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0]) * k;
    r.m(2, 2) = (e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0]) * k;
    r.m(2, 3) = (-e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]) * k;
    r.m(3, 0) = (-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0]) * k;
    r.m(3, 1) = (e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0]) * k;
    r.m(3, 2) = (-e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0]) * k;
    r.m(3, 3) = (e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]) * k;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r.m(row, col) = m(col, row);
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 h = *this * Vector4(p, 1.0f);
    // A point on the projection's eye plane has no image; keep it finite.
    if (h.w == 0.0f) return h.xyz();
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

// Agrees with MultiplyPoint when the bottom row is 0, 0, 0, 1; otherwise that row is ignored.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaves out column 3, so translation has no effect. The length follows the scale, and surface
// normals under non-uniform scale need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Writing to a separate result lets a = a * b read unmodified operands throughout.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.m(row, col) = a.m(row, 0) * b.m(0, col) + a.m(row, 1) * b.m(1, col) + a.m(row, 2) * b.m(2, col) +
                            a.m(row, 3) * b.m(3, col);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m(0, 0) * v.x + a.m(0, 1) * v.y + a.m(0, 2) * v.z + a.m(0, 3) * v.w,
            a.m(1, 0) * v.x + a.m(1, 1) * v.y + a.m(1, 2) * v.z + a.m(1, 3) * v.w,
            a.m(2, 0) * v.x + a.m(2, 1) * v.y + a.m(2, 2) * v.z + a.m(2, 3) * v.w,
            a.m(3, 0) * v.x + a.m(3, 1) * v.y + a.m(3, 2) * v.z + a.m(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // Exact comparison, unlike Quaternion's approximate one: rounding differences count, and a
        // matrix holding NaN is unequal even to itself.
        if (a.values[i] != b.values[i]) return false;
    }
    return true;
}
