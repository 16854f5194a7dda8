/*
 * Checks an axis-aligned box built from a centre and full size: its corners, growth to take in
 * points and other boxes, and distance queries in which the surface counts as inside.
 */
#include <engine/math/Bounds.h>

#include <gtest/gtest.h>

TEST(Bounds, ConstructorTakesTheFullSize) {
    Bounds b({1, 1, 1}, {2, 4, 6});
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.max(), Vector3(2, 3, 4));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
}

TEST(Bounds, EncapsulateGrowsToFit) {
    // A box of zero size still holds its centre, so the origin stays inside as it grows.
    Bounds b({0, 0, 0}, {0, 0, 0});
    b.Encapsulate(Vector3(2, -1, 0));
    b.Encapsulate(Vector3(-2, 3, 1));
    EXPECT_EQ(b.min(), Vector3(-2, -1, 0));
    EXPECT_EQ(b.max(), Vector3(2, 3, 1));
    b.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.max(), Vector3(11, 3, 1));
    EXPECT_EQ(b.min(), Vector3(-2, -1, -1));
    // Expand adds to the full size, so each face moves out by 1.
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-3, -2, -2));
}

TEST(Bounds, ContainmentAndDistanceCountTheSurfaceAsInside) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    // The gaps are 3 in x and 4 in y, so the squared distance is 9 + 16.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {2, 2, 2})));
}
