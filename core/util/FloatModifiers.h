#pragma once
// Time-limited changes of a float: a modifier samples the base value while
// it is in force (until TimeToStop, in game seconds).

#include <utility>

#include <engine/math/AnimationCurve.h>

namespace Vantu::Utils {

/// The neutral modifier: gives its input unchanged.
class FloatModifier {
public:
    float Value = 0.0f;
    /// Game time (scaled seconds) at which the modifier stops applying.
    float TimeToStop = 0.0f;
    float Duration = 0.0f;

    FloatModifier(float value, float duration) : Value(value), Duration(duration) {}
    virtual ~FloatModifier() = default;

    virtual float Sample(float input) { return input; }
};

/// Value × input.
class FloatMultiplier : public FloatModifier {
public:
    using FloatModifier::FloatModifier;
    float Sample(float input) override { return Value * input; }
};

/// Value + input.
class FloatIncrement : public FloatModifier {
public:
    using FloatModifier::FloatModifier;
    float Sample(float input) override { return Value + input; }
};

/// A multiplier that fades in or out along a curve over its duration: the
/// curve at the elapsed share of the duration scales the multiplier's effect.
class FloatCurvedMultiplier : public FloatModifier {
public:
    AnimationCurve Curve;
    /// The elapsed share of the duration at the last sample.
    float t = 0.0f;
    /// The full effect of the multiplier on the last input.
    float mod = 0.0f;

    FloatCurvedMultiplier(float value, float duration, AnimationCurve curve)
        : FloatModifier(value, duration), Curve(std::move(curve)) {}

    float Sample(float input) override;
};

}  // namespace Vantu::Utils
