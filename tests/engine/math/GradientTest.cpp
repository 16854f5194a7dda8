/*
 * Checks a gradient whose colour and alpha keys are separate lists, evaluated in blended and fixed
 * modes. Most cases build on one red-to-blue gradient whose two lists cover different ranges, so
 * mixing them up would show. The last test covers sorting, the key limit and empty lists.
 */
#include <engine/math/Gradient.h>

#include <gtest/gtest.h>

#include <string>

namespace {
void ExpectColorNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Red at 0.2 to blue at 0.8; alpha 0 at 0 to 1 at 0.5.
Gradient RedToBlue(GradientMode mode) {
    Gradient g;
    // The colour keys are given in reverse, so a correct result depends on SetKeys sorting them.
    // Alpha keys take the alpha first and the time second.
    g.SetKeys({GradientColorKey(Color::blue(), 0.8f), GradientColorKey(Color::red(), 0.2f)},
              {GradientAlphaKey(0.0f, 0.0f), GradientAlphaKey(1.0f, 0.5f)});
    g.SetMode(mode);
    return g;
}
}  // namespace

TEST(Gradient, DefaultIsOpaqueWhite) {
    Gradient g;
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(g.Evaluate(t), Color::white());
    EXPECT_EQ(g.colorKeys().size(), 2u);
    EXPECT_EQ(g.mode(), GradientMode::Blend);
}

TEST(Gradient, EvaluatesColourAndAlphaKeysApart) {
    struct Case { GradientMode mode; float t; Color expected; };
    // At 0.35 the colour is a quarter of the way from 0.2 to 0.8, while alpha is 0.35 / 0.5 = 0.7.
    for (auto c : {Case{GradientMode::Blend, 0.0f, {1, 0, 0, 0}}, Case{GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 1}},
                   Case{GradientMode::Blend, 0.35f, {0.75f, 0, 0.25f, 0.7f}},
                   Case{GradientMode::Blend, 1.0f, {0, 0, 1, 1}},
                   // Fixed: the first key at or after t, the last key beyond all.
                   Case{GradientMode::Fixed, 0.0f, {1, 0, 0, 0}}, Case{GradientMode::Fixed, 0.2f, {1, 0, 0, 1}},
                   Case{GradientMode::Fixed, 0.21f, {0, 0, 1, 1}}, Case{GradientMode::Fixed, 0.9f, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.t));
        ExpectColorNear(RedToBlue(c.mode).Evaluate(c.t), c.expected);
    }
}

TEST(Gradient, KeysAreSortedAndLimitedToEight) {
    Gradient g = RedToBlue(GradientMode::Blend);
    EXPECT_EQ(g.colorKeys()[0].time, 0.2f);
    std::vector<GradientColorKey> many;
    // Ten keys from 0.9 down to 0. Sorting comes before the cut to eight, so 0 to 0.7 remain;
    // cutting first would have kept 0.9.
    for (int i = 9; i >= 0; --i) many.emplace_back(Color(i / 10.0f, 0, 0), i / 10.0f);
    g.SetKeys(many, {});
    ASSERT_EQ(g.colorKeys().size(), 8u);
    EXPECT_EQ(g.colorKeys().back().time, 0.7f);
    // An empty alpha list reads as fully opaque.
    EXPECT_EQ(g.Evaluate(0.5f).a, 1.0f);
    g.SetKeys({}, {GradientAlphaKey(0.5f, 0.0f)});
    // An empty colour list reads as white, and the lone alpha key holds at times away from its
    // own.
    EXPECT_EQ(g.Evaluate(0.5f), Color(1, 1, 1, 0.5f));
}
