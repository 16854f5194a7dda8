/*
 * Checks curve evaluation between keys, at infinite tangents and outside the key range, then the
 * editing calls that keep keys in time order. Keys are written as time, value, in tangent and out
 * tangent, with tangents at zero when left out. Expected values are worked out by hand from the
 * cubic Hermite formula.
 */
#include <engine/math/AnimationCurve.h>

#include <gtest/gtest.h>

#include <string>

#include <engine/math/Mathf.h>

TEST(AnimationCurve, HermiteHitsKeysAndUsesTangentsPerTimeUnit) {
    struct Case { AnimationCurve curve; float t, value; };
    AnimationCurve flat{Keyframe(0, 0), Keyframe(1, 1)};
    AnimationCurve line{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)};
    AnimationCurve steepStart{Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)};
    // Over a 2-second segment a slope of 1 is twice the rise of a 1-second one.
    AnimationCurve bump{Keyframe(0, 0, 0, 1), Keyframe(2, 0, 1, 0)};
    AnimationCurve threeKeys{Keyframe(0, 0), Keyframe(1, 10), Keyframe(3, 4)};
    // For flat at 0.25 the blend is 3*0.0625 - 2*0.015625 = 0.15625. For steepStart at 0.5 the
    // start slope adds 0.125 * 2 to the midpoint 0.5, giving 0.75.
    for (const auto& c : {Case{flat, 0, 0}, Case{flat, 1, 1}, Case{flat, 0.5f, 0.5f}, Case{flat, 0.25f, 0.15625f},
                          Case{line, 0.25f, 0.25f}, Case{line, 0.8f, 0.8f}, Case{steepStart, 0.5f, 0.75f},
                          Case{bump, 1, 0}, Case{bump, 0.5f, 0.1875f}, Case{threeKeys, 1, 10},
                          Case{threeKeys, 3, 4}, Case{threeKeys, 2, 7}, Case{threeKeys, 0.5f, 5}}) {
        SCOPED_TRACE(std::to_string(c.t));
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f);
    }
}

TEST(AnimationCurve, InfiniteTangentsMakeSteps) {
    AnimationCurve stepped{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, Mathf::Infinity, 0),
                           Keyframe(2, 3, 0, 0)};
    EXPECT_EQ(stepped.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
    // Only the segment with an infinite tangent steps; the next one is smooth.
    EXPECT_NEAR(stepped.Evaluate(1.5f), 4.0f, 1e-5f);
    // The left key's out tangent is finite here, so an infinite in tangent on the right key is
    // enough to hold the left value.
    AnimationCurve inOnly{Keyframe(0, 2), Keyframe(1, 6, Mathf::Infinity, 0)};
    EXPECT_EQ(inOnly.Evaluate(0.5f), 2.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);
    EXPECT_EQ(curve.Evaluate(-5), 0.0f);
    EXPECT_EQ(curve.Evaluate(10), 4.0f);
    curve.SetPostWrapMode(WrapMode::Loop);
    curve.SetPreWrapMode(WrapMode::PingPong);
    struct Case { float t, value; };
    // The keys span 1 to 3, a period of 2. Looping takes 5.5 back to 1.5, whose value is 1.
    // Ping-pong mirrors at the first key, so 0 reads as 2 and -1 as 3.
    for (auto [t, value] : {Case{4, 2}, Case{5.5f, 1}, Case{7, 0}, Case{0, 2}, Case{-1, 4}, Case{-2, 2}}) {
        SCOPED_TRACE(std::to_string(t));
        EXPECT_NEAR(curve.Evaluate(t), value, 1e-5f);
    }
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    AnimationCurve single{Keyframe(2, 7)};
    EXPECT_EQ(single.Evaluate(-100), 7.0f);
    EXPECT_EQ(single.Evaluate(100), 7.0f);
    // Equal start and end times leave no segment to slope over, so one key remains, with the first
    // value.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).Evaluate(5), 3.0f);
}

TEST(AnimationCurve, PresetsShapeTheirSegment) {
    AnimationCurve linear = AnimationCurve::Linear(0, 10, 4, 30);
    EXPECT_NEAR(linear.Evaluate(1), 15.0f, 1e-4f);
    EXPECT_EQ(linear.keys()[0].outTangent, 5.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_NEAR(ease.Evaluate(1), 0.5f, 1e-5f);
    // At a tenth of the segment the ease gives about 0.028, less than half of the 0.1 a straight
    // line would give; the far end mirrors this.
    EXPECT_LT(ease.Evaluate(0.2f), 0.1f * 0.5f);
    EXPECT_GT(ease.Evaluate(1.8f), 1.0f - 0.1f * 0.5f);
    AnimationCurve constant = AnimationCurve::Constant(0, 5, 2.5f);
    EXPECT_EQ(constant.Evaluate(3.3f), 2.5f);
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
    AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    // A time already taken is refused with -1, and the stored value 10 stays.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 3);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_EQ(curve[1].value, 10.0f);

    // The returned index is the one after sorting: times 0, 1, 2, 3 become 1, 2, 2.5, 3, so the
    // moved key lands at 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 2);
    EXPECT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.keys()[2].value, 25.0f);
    // Moving onto an occupied time replaces that key.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 33)), 2);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2].value, 33.0f);
    EXPECT_EQ(curve.MoveKey(7, Keyframe(0, 0)), -1);

    curve.RemoveKey(0);
    // Indices out of range are ignored, so the two remaining keys, at 2.5 and 3, stay.
    curve.RemoveKey(-1);
    curve.RemoveKey(9);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 2.5f);
    Keyframe weighted(0, 0, 0, 0, 0.5f, 0.25f);
    weighted.weightedMode = WeightedMode::Both;
    curve.AddKey(weighted);
    EXPECT_EQ(curve.keys()[0].outWeight, 0.25f);
    EXPECT_EQ(curve.keys()[0].weightedMode, WeightedMode::Both);
}
