/*
 * Checks how a curve value takes its mode from the constructor used, and how it passes through
 * JSON. The mode is written by name but may be read as a number, and a bare number can stand for a
 * whole constant curve.
 */
#include <engine/math/MinMaxCurve.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives the curve a member name, so a bare number can be supplied where its record would stand.
struct CurveHolder {
    MinMaxCurve curve{4.0f};
    VANTU_RECORD(curve)
};

}  // namespace

TEST(MinMaxCurves, ConstructorsChooseTheirMode) {
    EXPECT_EQ(MinMaxCurve(3.0f).mode, MinMaxCurveMode::Constant);
    EXPECT_EQ(MinMaxCurve(3.0f).constant(), 3.0f);
    EXPECT_EQ(MinMaxCurve(1.0f, 2.0f).mode, MinMaxCurveMode::TwoConstants);
    EXPECT_EQ(MinMaxCurve(2.0f, AnimationCurve::Linear(0, 0, 1, 1)).mode, MinMaxCurveMode::Curve);
    EXPECT_EQ(MinMaxCurve(2.0f, AnimationCurve(), AnimationCurve()).mode, MinMaxCurveMode::TwoCurves);
}

TEST(MinMaxCurves, EveryFieldSurvivesAJsonRoundTrip) {
    MinMaxCurve original(2.5f, AnimationCurve::Linear(0, 1, 1, 3), AnimationCurve::Linear(0, 2, 1, 4));
    // These fields are not constructor arguments here, so a constant dropped in TwoCurves mode
    // would show.
    original.constantMin = -1.0f;
    original.constantMax = 7.0f;
    const std::string json = ToJson(original);
    EXPECT_NE(json.find("\"mode\":\"TwoCurves\""), std::string::npos) << json;

    MinMaxCurve copy;
    ASSERT_TRUE(FromJson(json, copy));
    EXPECT_EQ(copy.mode, MinMaxCurveMode::TwoCurves);
    EXPECT_EQ(copy.constantMin, -1.0f);
    EXPECT_EQ(copy.constantMax, 7.0f);
    EXPECT_EQ(copy.curveMultiplier, 2.5f);
    // Halfway from 1 to 3 is 2; the multiplier of 2.5 is not part of the curve's own value.
    EXPECT_FLOAT_EQ(copy.curveMin.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(copy.curveMax.Evaluate(0.5f), 3.0f);
}

TEST(MinMaxCurves, DataMayNameTheModeByNumberAndOmitKeys) {
    MinMaxCurve curve(4.0f);
    ASSERT_TRUE(FromJson(R"({"mode": 3, "constantMin": 1})", curve));
    EXPECT_EQ(curve.mode, MinMaxCurveMode::TwoConstants);
    EXPECT_EQ(curve.constantMin, 1.0f);
    // The missing key leaves the 4 set by the constructor.
    EXPECT_EQ(curve.constantMax, 4.0f);
}

TEST(MinMaxCurves, ABareNumberReadsAsAConstant) {
    CurveHolder holder;
    // Starting from TwoConstants makes the read change the mode as well as the number.
    holder.curve = MinMaxCurve(1.0f, 2.0f);
    ASSERT_TRUE(FromJson(R"({"curve": 6.5})", holder));
    EXPECT_EQ(holder.curve.mode, MinMaxCurveMode::Constant);
    EXPECT_EQ(holder.curve.constant(), 6.5f);
    // Written back as the whole record, which reads back alike.
    CurveHolder copy;
    ASSERT_TRUE(FromJson(ToJson(holder), copy));
    EXPECT_EQ(copy.curve.mode, MinMaxCurveMode::Constant);
    EXPECT_EQ(copy.curve.constant(), 6.5f);
}
