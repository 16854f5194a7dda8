/*
 * Checks that a rect, held as a corner and a size, counts its lower edges as inside and its upper
 * ones as outside, and how its setters resize or move it.
 */
#include <engine/math/Rect.h>

#include <gtest/gtest.h>

TEST(Rect, ContainsIsHalfOpen) {
    Rect r{1, 2, 4, 3};
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_EQ(r.size(), Vector2(4, 3));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_TRUE(r.Contains({4.99f, 4.99f}));
    EXPECT_FALSE(r.Contains({5, 3}));
    EXPECT_FALSE(r.Contains({3, 5}));
    EXPECT_FALSE(r.Contains({0.99f, 3}));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    Rect r = Rect::MinMaxRect(0, 0, 2, 2);
    EXPECT_EQ(r, Rect(0, 0, 2, 2));
    EXPECT_TRUE(r.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    // Touching along x = 2 shares no area.
    EXPECT_FALSE(r.Overlaps({2, 0, 1, 1}));
    EXPECT_FALSE(r.Overlaps({0, -1, 1, 1}));
}

TEST(Rect, MovingAnEdgeKeepsTheOpposite) {
    Rect r{0, 0, 10, 10};
    // The right edge stays at 10, so the width becomes 8.
    r.SetXMin(2);
    EXPECT_EQ(r, Rect(2, 0, 8, 10));
    r.SetYMax(4);
    EXPECT_EQ(r, Rect(2, 0, 8, 4));
    // Moves without resizing: half of 8 by 4 puts the corner at -4, -2.
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-4, -2, 8, 4));
}
