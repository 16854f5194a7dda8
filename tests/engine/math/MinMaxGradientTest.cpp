/*
 * Checks how a gradient value takes its mode from the constructor used, and how its colours,
 * gradients and mode pass through JSON. A bare colour, as hex text or as an array, can stand for
 * the whole record and selects the single colour mode.
 */
#include <engine/math/MinMaxGradient.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the gradient a member name, so a bare colour can be supplied where its record would stand.
struct GradientHolder {
    MinMaxGradient color;
    VANTU_RECORD(color)
};

}  // namespace

TEST(MinMaxGradients, ConstructorsChooseTheirMode) {
    EXPECT_EQ(MinMaxGradient().mode, MinMaxGradientMode::Color);
    EXPECT_EQ(MinMaxGradient().color(), Color::white());
    EXPECT_EQ(MinMaxGradient(Color::red()).color(), Color::red());
    EXPECT_EQ(MinMaxGradient(Color::red(), Color::blue()).mode, MinMaxGradientMode::TwoColors);
    EXPECT_EQ(MinMaxGradient(Gradient()).mode, MinMaxGradientMode::Gradient);
    EXPECT_EQ(MinMaxGradient(Gradient(), Gradient()).mode, MinMaxGradientMode::TwoGradients);
}

TEST(MinMaxGradients, EveryFieldSurvivesAJsonRoundTrip) {
    Gradient ramp;
    ramp.SetKeys({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
    MinMaxGradient original(Gradient(), ramp);
    // Two gradients would imply TwoGradients, so overriding the mode proves that it is stored
    // rather than worked out from the other fields.
    original.mode = MinMaxGradientMode::RandomColor;
    original.colorMin = Color(0.25f, 0.5f, 0.75f, 1.0f);
    original.colorMax = Color::green();
    const std::string json = ToJson(original);
    EXPECT_NE(json.find("\"mode\":\"RandomColor\""), std::string::npos) << json;

    MinMaxGradient copy;
    ASSERT_TRUE(FromJson(json, copy));
    EXPECT_EQ(copy.mode, MinMaxGradientMode::RandomColor);
    EXPECT_EQ(copy.colorMin, original.colorMin);
    EXPECT_EQ(copy.colorMax, Color::green());
    EXPECT_EQ(copy.gradientMin.colorKeys().size(), original.gradientMin.colorKeys().size());
    EXPECT_EQ(copy.gradientMax.Evaluate(0.5f), ramp.Evaluate(0.5f));
}

TEST(MinMaxGradients, ABareColourReadsAsTheColourMode) {
    // Both texts name the same colour: hex 80 is 128, and 128 / 255 is 0.5019608.
    for (const char* text : {R"({"color": "#FF000080"})", R"({"color": [1, 0, 0, 0.5019608]})"}) {
        SCOPED_TRACE(text);
        GradientHolder holder;
        // Starting in Gradient mode makes the read switch the mode back.
        holder.color = MinMaxGradient(Gradient());
        ASSERT_TRUE(FromJson(text, holder));
        EXPECT_EQ(holder.color.mode, MinMaxGradientMode::Color);
        EXPECT_NEAR(holder.color.color().a, 128.0f / 255.0f, 1e-6f);
        EXPECT_EQ(holder.color.color().r, 1.0f);
    }
}
