/*
 * Checks 2D angles, normalizing and clamped steps, and how integer vectors convert to and mix with
 * float ones.
 */
#include <engine/math/Vector2.h>
#include <engine/math/Vector2Int.h>

#include <gtest/gtest.h>

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {1, 1}), 45.0f);
    // A length of 5e-6 counts as zero.
    EXPECT_EQ(Vector2(0, 5e-6f).normalized(), Vector2::zero());
    // The distance is 5, so a step of 10 stops on the target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
    EXPECT_FLOAT_EQ(Vector2::ClampMagnitude({3, 4}, 1).magnitude(), 1.0f);
}

TEST(Vector2Int, ConvertsToVector2AndScalesByFloatsWithoutTruncating) {
    Vector2 v = Vector2Int(3, -4);
    EXPECT_EQ(v, Vector2(3, -4));
    // A float factor gives a Vector2, keeping the halves.
    EXPECT_EQ(Vector2Int(3, 5) * 0.5f, Vector2(1.5f, 2.5f));
    EXPECT_EQ(Vector2Int(3, 5) * 2, Vector2Int(6, 10));
    // Ties go to the even neighbour.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
}
