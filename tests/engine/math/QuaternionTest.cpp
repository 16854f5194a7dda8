/*
 * Checks building, combining, interpolating and reading back rotations, where possible by what
 * they do to vectors, because q and -q turn vectors alike. Angles are in degrees, with pitch about
 * x, yaw about y and roll about z. Euler and eulerAngles are tested as a pair: the angles read
 * back need not equal the ones put in, but they must describe the same rotation.
 */
#include <engine/math/Quaternion.h>

#include <gtest/gtest.h>

#include <string>

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: q and -q count as one here, unlike operator==.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit lets differences of up to about half a degree through.
    EXPECT_GT(std::fabs(Quaternion::Dot(a, b)), 1.0f - 1e-5f);
}

std::string Text(const Vector3& v) {
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}
}  // namespace

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    struct Case { Vector3 in, out; };
    // Input outside the range comes back wrapped: -30 reads as 330 and 450 as 90.
    for (auto [in, out] : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{30, 40, 50}, {30, 40, 50}},
                           Case{{10, 200, 300}, {10, 200, 300}}, Case{{-30, -40, -50}, {330, 320, 310}},
                           Case{{0, 450, 0}, {0, 90, 0}}, Case{{80, 10, 350}, {80, 10, 350}},
                           Case{{275, 0, 1}, {275, 0, 1}},
                           // Past the pole the same rotation reads with pitch folded back.
                           Case{{120, 0, 0}, {60, 180, 180}}}) {
        SCOPED_TRACE(Text(in));
        Vector3 e = Quaternion::Euler(in).eulerAngles();
        // Recovering angles close to a pole, as with 80 and 275, magnifies float error, so the
        // tolerance is wider here.
        ExpectNear(e, out, 2e-3f);
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            // 360 itself is excluded. A tiny negative angle such as -1e-7 plus 360 rounds to
            // exactly 360 in float, so wrapping by addition alone could break this.
            EXPECT_LT(a, 360.0f);
        }
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(in));
    }
}

TEST(Quaternion, EulerAnglesAtGimbalLockPutTheTurnInYaw) {
    // With pitch at 90 or -90, yaw and roll turn about the same line and only their combination
    // can be recovered. Roll is reported as 0 and yaw takes the rest: {90, 30, 20} is the same
    // rotation as {90, 10, 0}.
    for (Vector3 in : {Vector3{90, 30, 20}, Vector3{-90, 30, 20}, Vector3{90, 0, 45}}) {
        SCOPED_TRACE(Text(in));
        Vector3 e = Quaternion::Euler(in).eulerAngles();
        EXPECT_NEAR(e.z, 0.0f, 1e-3f);
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(in));
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case { Vector3 euler, v, rotated; };
    // The cases tell the orders apart. With {0, 90, 90}, roll takes right to up and yaw leaves it
    // there; with yaw first, right would end up pointing back.
    for (auto c : {Case{{90, 0, 0}, Vector3::up(), Vector3::forward()},
                   Case{{90, 0, 0}, Vector3::forward(), Vector3::down()},
                   Case{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                   Case{{0, 0, 90}, Vector3::right(), Vector3::up()},
                   // z first (right -> up), then x (up -> forward), then y (forward -> right).
                   Case{{90, 90, 90}, Vector3::right(), Vector3::right()},
                   Case{{0, 90, 90}, Vector3::right(), Vector3::up()},
                   Case{{90, 90, 0}, Vector3::up(), Vector3::right()}}) {
        SCOPED_TRACE(Text(c.euler) + " on " + Text(c.v));
        ExpectNear(Quaternion::Euler(c.euler) * c.v, c.rotated);
    }
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    // The length of the axis must not change the turn, and a negative angle turns the other way.
    ExpectNear(Quaternion::AngleAxis(-90, Vector3::up() * 5.0f) * Vector3::forward(), Vector3::left());
    // A zero axis gives nothing to turn about, so the result is identity.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Up shows the order: pitch takes it to forward and yaw takes that to right. The other way
    // round, yaw would leave up alone and pitch would give forward.
    Vector3 v = Vector3::up();
    ExpectNear((yaw * pitch) * v, yaw * (pitch * v));
    ExpectNear(Quaternion::Inverse(yaw) * (yaw * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_EQ(yaw * Quaternion::Inverse(yaw), Quaternion::identity());
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUpInPlane) {
    struct Case { Vector3 forward, up; };
    // Forward may have any length, and up need not be perpendicular to it, as with {3, -2, 1}.
    for (auto [forward, up] : {Case{{0, 0, 1}, {0, 1, 0}}, Case{{1, 0, 0}, {0, 1, 0}},
                               Case{{0, 0, -1}, {0, 1, 0}}, Case{{3, -2, 1}, {0, 1, 0}},
                               Case{{0, 0, 1}, {1, 1, 0}}, Case{{-1, 5, 2}, {0, 0, 1}}}) {
        SCOPED_TRACE(Text(forward) + " up " + Text(up));
        Quaternion q = Quaternion::LookRotation(forward, up);
        ExpectNear(q * Vector3::forward(), forward.normalized());
        Vector3 rotatedUp = q * Vector3::up();
        EXPECT_NEAR(Vector3::Dot(rotatedUp, forward.normalized()), 0.0f, 1e-4f);
        // The resulting up is squared against forward, so it need only lean towards the requested
        // up, not equal it.
        EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
        // Right stays perpendicular to the requested up.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), up), 0.0f, 1e-4f);
    }
    ExpectNear(Quaternion::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0});
}

TEST(Quaternion, LookRotationDegenerateInputsStaySafe) {
    // A zero vector has no direction to aim at.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to forward: still aims forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    ExpectNear(Quaternion::LookRotation({0, -2, 0}) * Vector3::forward(), Vector3::down());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case { Vector3 from, to; };
    // Opposite directions have a zero cross product, which gives no axis, so one must be chosen
    // another way. The three opposite pairs lie along z, x and y, since any single fixed fallback
    // axis would fail for a pair parallel to it.
    for (auto [from, to] : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{1, 2, 3}, {-3, 1, 0.5f}}, Case{{0, 0, 1}, {0, 0, 1}},
                            Case{{0, 0, 1}, {0, 0, -4}}, Case{{1, 0, 0}, {-1, 0, 0}}, Case{{0, 1, 0}, {0, -1, 0}}}) {
        SCOPED_TRACE(Text(from) + " to " + Text(to));
        Quaternion q = Quaternion::FromToRotation(from, to);
        ExpectNear(q * from.normalized(), to.normalized());
        // The turn must also be the shortest one; an added twist about the target would still pass
        // the check above but make this angle larger.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(from, to), 1e-2f);
    }
}

TEST(Quaternion, InterpolationFollowsTheShorterArc) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // Slerp clamps t = 3 to 1 and stops at 90 degrees, while SlerpUnclamped runs on to 1.5 * 90 =
    // 135.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 3.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-2f);
    // The same target written as -b still interpolates through 45 degrees.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // Taking the long arc instead would put the halfway point at 135 degrees in the other
    // direction.
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
    // The step exceeds the 90 degrees left, so it lands on the target without passing it.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
}

TEST(Quaternion, EqualityIsApproximate) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion nudged = Quaternion::Euler(10, 20, 30.01f);
    // 0.01 degrees apart gives a dot product within 4e-9 of 1, too close for a float to tell from
    // 1. One degree gives about 0.99996 and must count as different.
    EXPECT_EQ(q, nudged);
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(10, 20, 40)), 10.0f, 1e-3f);
    // A zero quaternion cannot be scaled to unit length, so identity is returned.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}
