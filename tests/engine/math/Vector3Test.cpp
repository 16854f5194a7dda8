/*
 * Checks vector algebra in left-handed axes, with x right, y up and z forward. Beside the ordinary
 * results it covers the inputs that would otherwise divide by zero, such as zero vectors, tiny
 * vectors and a target already reached, and the points where clamping takes over.
 */
#include <engine/math/Vector3.h>

#include <gtest/gtest.h>

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
}

TEST(Vector3, AnglesAreInDegreesAndSignedByTheAxis) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Turning right from forward is positive about up, as yaw is.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
}

TEST(Vector3, NormalizingATinyVectorGivesZero) {
    // The cutoff lies between the two lengths tried here, 9e-6 and 2e-5.
    EXPECT_EQ(Vector3(0, 9e-6f, 0).normalized(), Vector3::zero());
    ExpectNear(Vector3(0, 2e-5f, 0).normalized(), Vector3::up());
    Vector3 v{3, 0, 4};
    v.Normalize();
    ExpectNear(v, {0.6f, 0, 0.8f});
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 1, 0}, 5), Vector3(1, 1, 0));
    // The distance is 0, so scaling the step by it would divide by zero.
    EXPECT_EQ(Vector3::MoveTowards({2, 2, 2}, {2, 2, 2}, 1), Vector3(2, 2, 2));
}

TEST(Vector3, ProjectionsSplitAVector) {
    Vector3 v{3, 4, 5};
    Vector3 normal{0, 2, 0};
    // The normal need not have unit length: the dot product 8 over the squared length 4 is 2, and
    // twice the normal is {0, 4, 0}.
    ExpectNear(Vector3::Project(v, normal), {0, 4, 0});
    ExpectNear(Vector3::ProjectOnPlane(v, normal), {3, 0, 5});
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    // With no normal nothing is removed, so the two parts still add up to v.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
}

TEST(Vector3, ClampsAndComponentWiseHelpers) {
    ExpectNear(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2});
    // Vectors shorter than the limit are not stretched to it.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
    // t = 2 is clamped to 1, while LerpUnclamped below follows -0.5 backwards past the start.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 2.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, -0.5f), Vector3(-1, -2, -3));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 3}), Vector3(2, 5, 3));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    Vector3 v{1, 2, 3};
    v[1] = 7;
    // The sum is 11 only if the indexed write reached y.
    EXPECT_EQ(v[0] + v[1] + v[2], 11.0f);
}

TEST(Vector3, ConvertsToAndFromVector2) {
    // Both conversions are implicit: going up fills z with 0, and going down drops z.
    Vector3 fromFlat = Vector2(1, 2);
    EXPECT_EQ(fromFlat, Vector3(1, 2, 0));
    Vector2 flat = Vector3(4, 5, 6);
    EXPECT_EQ(flat, Vector2(4, 5));
}
