/*
 * Checks Easing::Evaluate against a second set of curve formulas kept in this test. Closed gives
 * the expected value on 0..1, with Bounce behind its three bounce cases, and the main test
 * compares each curve at its ends, at inner points and over a falling range. Two smaller tests
 * cover fractions outside 0..1 for Spring and values outside the enumeration.
 */
#include "core/services/tweens/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Vantu;

namespace {

constexpr double PI = 3.14159265358979323846;

// Closed forms on 0..1 (start 0, end 1), written independently of the table.
double Bounce(double t) {
    // Four parabolas that join at height 1. Since 2.75 squared is 7.5625, t = 1 / 2.75 gives
    // exactly 1, and the second arc then dips to 0.75 at t = 1.5 / 2.75.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

double Closed(Ease ease, double t) {
    const double s = 1.70158;
    const double s2 = s * 1.525;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The in-out curves join two half-size curves at 0.5. For t = 0.8 the second branch gives
        // 1 - 0.4^2 / 2 = 0.92.
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart: return std::pow(t, 4);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart: return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint: return std::pow(t, 5);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        // At t = 0 the power is 2^-10, about 0.001 rather than 0, so the start needs its own case.
        // OutExpo has the same gap at t = 1.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::Spring:
            // Holds on 0..1 only: above 1 the base 1 - t is negative, and pow with the fractional
            // exponent 2.2 gives NaN.
            return (std::sin(t * PI * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
        case Ease::InBounce: return 1 - Bounce(1 - t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::InOutBounce: return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2;
        // Leaves the range 0..1 on purpose: t = 0.3 gives about 0.073 - 0.153 = -0.080.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                           : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * PI / 3));
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * PI / 3)) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * (2 * PI / 4.5))) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * (2 * PI / 4.5))) / 2 + 1;
    }
    // NaN fails any EXPECT_NEAR, so a curve without a case above cannot pass unnoticed.
    return NAN;
}

TEST(Ease, EveryCurveMatchesItsClosedFormAndSpansStartToEnd) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        // Relies on the enumerators running from 0 to EASE_COUNT - 1 without gaps.
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE("ease " + std::to_string(i));
        EXPECT_NEAR(Easing::Evaluate(ease, 0, 1, 0), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(ease, 0, 1, 1), 1.0f, 1e-5f);
        for (float t : {0.3f, 0.5f, 0.8f}) {
            SCOPED_TRACE(t);
            const double expected = Closed(ease, t);
            EXPECT_NEAR(Easing::Evaluate(ease, 0, 1, t), expected, 1e-4);
            // Scaled to any range, including a falling one.
            EXPECT_NEAR(Easing::Evaluate(ease, 10, -30, t), 10 - 40 * expected, 4e-3);
        }
    }
}

TEST(Ease, SpringClampsItsFractionAndWobblesPastTheEnd) {
    // A fraction of -1 counts as 0 and 3 counts as 1, which gives the plain start and end values.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Spring, 2, 4, -1), 2.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Spring, 2, 4, 3), 4.0f);
    // sin(0.5pi(0.2 + 2.5/8)) * 0.5^2.2 + 0.5, times 1.6
    EXPECT_NEAR(Easing::Evaluate(Ease::Spring, 0, 1, 0.5f), 1.0510, 1e-3);
}

TEST(Ease, AValueOutsideTheEnumerationIsLinear) {
    // One past the last enumerator and one before the first both give 8 * 0.25 = 2.
    EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(EASE_COUNT), 0, 8, 0.25f), 2.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(-1), 0, 8, 0.25f), 2.0f);
}

}  // namespace
