/*
 * Turns a fraction of a pass into an eased value. Evaluate picks a function from a table by the
 * enum's number and hands it the start, the change and the fraction; the functions share no
 * mutable state. Tween calls it only while its timer is short of the duration and delivers the
 * target itself at the end.
 */
#include "core/services/tweens/Ease.h"

#include <engine/math/Mathf.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantu::Easing {
namespace {

// Each curve takes the start b, the change c (end - start) and the fraction
// t in 0..1, as in Penner's equations with a duration of 1.
using Curve = float (*)(float b, float c, float t);

// With this value InBack dips about 10% of the change below the start, near t = 0.42.
constexpr float BACK = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

float Linear(float b, float c, float t) { return c * t + b; }

float InQuad(float b, float c, float t) { return c * t * t + b; }
float OutQuad(float b, float c, float t) { return -c * t * (t - 2.0f) + b; }
// Doubling t gives each half its own 0..1 run over half the change. At t = 0.5 the second branch
// gives c * 0.5, so the halves meet; at 0.75 it gives 0.875 * c.
float InOutQuad(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c * 0.5f * t * t + b;
    t -= 1.0f;
    return -c * 0.5f * (t * (t - 2.0f) - 1.0f) + b;
}

float InCubic(float b, float c, float t) { return c * t * t * t + b; }
float OutCubic(float b, float c, float t) {
    t -= 1.0f;
    return c * (t * t * t + 1.0f) + b;
}
float InOutCubic(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c * 0.5f * t * t * t + b;
    t -= 2.0f;
    return c * 0.5f * (t * t * t + 2.0f) + b;
}

float InQuart(float b, float c, float t) { return c * t * t * t * t + b; }
// After the shift t runs from -1 to 0 and an even power loses that sign, hence the leading minus
// where the odd powers add 1: t = 0.5 gives 0.9375 * c.
float OutQuart(float b, float c, float t) {
    t -= 1.0f;
    return -c * (t * t * t * t - 1.0f) + b;
}
float InOutQuart(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c * 0.5f * t * t * t * t + b;
    t -= 2.0f;
    return -c * 0.5f * (t * t * t * t - 2.0f) + b;
}

float InQuint(float b, float c, float t) { return c * t * t * t * t * t + b; }
float OutQuint(float b, float c, float t) {
    t -= 1.0f;
    return c * (t * t * t * t * t + 1.0f) + b;
}
float InOutQuint(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return c * 0.5f * t * t * t * t * t + b;
    t -= 2.0f;
    return c * 0.5f * (t * t * t * t * t + 2.0f) + b;
}

float InSine(float b, float c, float t) { return -c * std::cos(t * Mathf::PI * 0.5f) + c + b; }
float OutSine(float b, float c, float t) { return c * std::sin(t * Mathf::PI * 0.5f) + b; }
float InOutSine(float b, float c, float t) { return -c * 0.5f * (std::cos(Mathf::PI * t) - 1.0f) + b; }

// The exponential curves never reach their ends by themselves, so the ends
// are exact by definition.
float InExpo(float b, float c, float t) { return t == 0.0f ? b : c * std::pow(2.0f, 10.0f * (t - 1.0f)) + b; }
float OutExpo(float b, float c, float t) { return t == 1.0f ? b + c : c * (1.0f - std::pow(2.0f, -10.0f * t)) + b; }
float InOutExpo(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    t *= 2.0f;
    if (t < 1.0f) return c * 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) + b;
    t -= 1.0f;
    return c * 0.5f * (2.0f - std::pow(2.0f, -10.0f * t)) + b;
}

// Needs t within -1..1; beyond that the root's argument is negative and the result is NaN.
float InCirc(float b, float c, float t) { return -c * (std::sqrt(1.0f - t * t) - 1.0f) + b; }
float OutCirc(float b, float c, float t) {
    t -= 1.0f;
    return c * std::sqrt(1.0f - t * t) + b;
}
float InOutCirc(float b, float c, float t) {
    t *= 2.0f;
    if (t < 1.0f) return -c * 0.5f * (std::sqrt(1.0f - t * t) - 1.0f) + b;
    t -= 2.0f;
    return c * 0.5f * (std::sqrt(1.0f - t * t) + 1.0f) + b;
}

// A damped wobble that overshoots the end and settles on it.
float Spring(float b, float c, float t) {
    // The clamp also protects pow below: above 1 the base 1 - v would turn negative, and a
    // fractional power of that is NaN.
    float v = std::clamp(t, 0.0f, 1.0f);
    v = (std::sin(v * Mathf::PI * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) *
        (1.0f + 1.2f * (1.0f - v));
    return b + c * v;
}

// Four arcs of one parabola. 7.5625 is 2.75 squared, so the first arc reaches the end at t = 1 /
// 2.75; the others dip to 0.75, 0.9375 and 0.984375 of the change and return to it.
float OutBounce(float b, float c, float t) {
    if (t < 1.0f / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
// OutBounce run backwards and subtracted from the change: t = 0 gives c - c + b, the start.
float InBounce(float b, float c, float t) { return c - OutBounce(0.0f, c, 1.0f - t) + b; }
float InOutBounce(float b, float c, float t) {
    if (t < 0.5f) return InBounce(0.0f, c, t * 2.0f) * 0.5f + b;
    return OutBounce(0.0f, c, t * 2.0f - 1.0f) * 0.5f + c * 0.5f + b;
}

float InBack(float b, float c, float t) { return c * t * t * ((BACK + 1.0f) * t - BACK) + b; }
float OutBack(float b, float c, float t) {
    t -= 1.0f;
    return c * (t * t * ((BACK + 1.0f) * t + BACK) + 1.0f) + b;
}
float InOutBack(float b, float c, float t) {
    // The larger constant makes up for the halved change: each end still overshoots by about 10%
    // of c.
    const float s = BACK * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return c * 0.5f * (t * t * ((s + 1.0f) * t - s)) + b;
    t -= 2.0f;
    return c * 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f) + b;
}

// Elastic curves with the default amplitude (the change itself), so the
// phase shift is a quarter period.
float InElastic(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    const float p = ELASTIC_PERIOD;
    // A quarter period turns the sine to -1 where the shifted t is 0, so the curve arrives at b +
    // c without a jump.
    const float s = p / 4.0f;
    t -= 1.0f;
    return -(c * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / p)) + b;
}
float OutElastic(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    const float p = ELASTIC_PERIOD;
    const float s = p / 4.0f;
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / p) + c + b;
}
float InOutElastic(float b, float c, float t) {
    if (t == 0.0f) return b;
    if (t == 1.0f) return b + c;
    const float p = ELASTIC_PERIOD * 1.5f;
    const float s = p / 4.0f;
    // t now runs from -1 to 1; at 0 both formulas give c * 0.5 + b.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (c * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / p)) + b;
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / p) * 0.5f + c + b;
}

// Indexed by Ease.
constexpr std::array<Curve, EASE_COUNT> CURVES{
    Linear,    InQuad,    OutQuad,    InOutQuad,  InCubic,   OutCubic,    InOutCubic,   InQuart,
    OutQuart,  InOutQuart, InQuint,   OutQuint,   InOutQuint, InSine,     OutSine,      InOutSine,
    InExpo,    OutExpo,   InOutExpo,  InCirc,     OutCirc,   InOutCirc,   Spring,       InBounce,
    OutBounce, InOutBounce, InBack,   OutBack,    InOutBack, InElastic,   OutElastic,   InOutElastic,
};

}  // namespace

float Evaluate(Ease ease, float start, float end, float fraction) {
    const int index = static_cast<int>(ease);
    // The table follows the enum's order, so a kind inserted in Ease needs its curve at the same
    // place in CURVES.
    const Curve curve = index >= 0 && index < EASE_COUNT ? CURVES[static_cast<std::size_t>(index)] : Linear;
    // OutQuad from 10 to 20 at 0.5 gets a change of 10 and gives 17.5.
    return curve(start, end - start, fraction);
}

}  // namespace Vantu::Easing
