/*
 * Checks matrix storage, transform composition, inversion, and the projection and look-at
 * builders, mainly by sending points through them and comparing where they land. Expected points
 * are worked out by hand or rebuilt from Quaternion and Vector3 operations. One table of poses
 * feeds both the composition and the inverse test, so a pose added there is checked by both.
 * Tolerance helpers absorb the rounding.
 */
#include <engine/math/Matrix4x4.h>

#include <gtest/gtest.h>

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectIdentity(const Matrix4x4& m, float tolerance = 1e-5f) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(m.m(row, col), row == col ? 1.0f : 0.0f, tolerance);
    }
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// The poses cover identity, unequal scale, steep pitch and a mirrored x axis. No scale here may be
// zero, because the inverse test needs each pose to be invertible.
const Pose POSES[] = {
    {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
    {{1, 2, 3}, Quaternion::Euler(30, 40, 50), {2, 3, 4}},
    {{-5, 0.5f, 8}, Quaternion::Euler(-80, 170, 5), {0.5f, 0.5f, 0.5f}},
    {{0, 0, 0}, Quaternion::Euler(0, 90, 0), {-1, 2, 1}},
};
}  // namespace

TEST(Matrix4x4, StoresColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({7, 8, 9});
    // An element sits at column * 4 + row, so the x translation, row 0 of column 3, is at index
    // 12.
    EXPECT_EQ(t.values[12], 7.0f);
    EXPECT_EQ(t.m(1, 3), 8.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(t.GetRow(2), Vector4(0, 0, 1, 9));
    t.SetColumn(0, {1, 2, 3, 4});
    EXPECT_EQ(t.m(3, 0), 4.0f);
    EXPECT_EQ(t.transpose().m(0, 3), 4.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    for (const Pose& pose : POSES) {
        Matrix4x4 trs = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        // Vectors stand on the right, so the rightmost factor acts first: scale, then rotation,
        // then translation.
        Matrix4x4 composed = Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(pose.rotation) *
                             Matrix4x4::Scale(pose.scale);
        for (Vector3 p : {Vector3{1, 0, 0}, Vector3{0.5f, -2, 3}}) {
            Vector3 expected = pose.position + pose.rotation * Vector3::Scale(p, pose.scale);
            ExpectNear(trs.MultiplyPoint3x4(p), expected);
            // The bottom row of such a matrix is 0, 0, 0, 1, so dividing by w = 1 changes nothing
            // and both point methods agree.
            ExpectNear(trs.MultiplyPoint(p), expected);
            ExpectNear(composed.MultiplyPoint3x4(p), expected);
            // A direction has no place, so the translation must not show up in it.
            ExpectNear(trs.MultiplyVector(p), pose.rotation * Vector3::Scale(p, pose.scale));
        }
    }
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
    for (const Pose& pose : POSES) {
        Matrix4x4 trs = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        ExpectIdentity(trs * trs.inverse());
        ExpectIdentity(trs.inverse() * trs);
        ExpectNear(trs.inverse().MultiplyPoint(trs.MultiplyPoint({3, -1, 2})), {3, -1, 2});
    }
    // A projection takes w from -z, so an inverse that assumed a bottom row of 0, 0, 0, 1 would
    // fail here.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    ExpectIdentity(projection * projection.inverse(), 1e-4f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // Flattening y makes the determinant 0. No inverse exists, and the zero matrix is returned in
    // its place.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 101.0f);
    // The camera looks down -z in view space; near and far land on -1 and 1.
    ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(p.MultiplyPoint({0, 0, -101}), {0, 0, 1});
    // At 90 degrees the top edge at depth d is at height d; the side at width 2d.
    ExpectNear(p.MultiplyPoint({20, 10, -10}), {1, 1, p.MultiplyPoint({0, 0, -10}).z});
    // At z = 0 the point lies in the plane of the eye and w is 0. MultiplyPoint then has nothing
    // to divide by and must match the undivided MultiplyPoint3x4.
    EXPECT_EQ(p.MultiplyPoint({1, 1, 0}).x, p.MultiplyPoint3x4({1, 1, 0}).x);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    // Near and far are positive distances but lie down -z, so z = -0.5 maps to -1, z = -10.5 to 1,
    // and the middle, -5.5, to 0.
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    ExpectNear(o.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 2, -10.5f}), {1, 1, 1});
    ExpectNear(o.MultiplyPoint({0, 0, -5.5f}), {0, 0, 0});
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    // This matrix takes local points to world space, the opposite of a view matrix: the local
    // origin lands on the eye position, and local forward points at the target.
    Matrix4x4 look = Matrix4x4::LookAt({1, 2, 3}, {1, 2, 10}, Vector3::up());
    ExpectNear(look.MultiplyPoint({0, 0, 0}), {1, 2, 3});
    ExpectNear(look.MultiplyVector(Vector3::forward()), Vector3::forward());
    Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::right());
    ExpectNear(side.MultiplyVector(Vector3::up()), Vector3::up());
}
