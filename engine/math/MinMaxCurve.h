#pragma once
#include <engine/math/AnimationCurve.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

/// How a MinMaxCurve produces its value.
enum class MinMaxCurveMode {
    Constant = 0,
    Curve = 1,
    TwoCurves = 2,
    TwoConstants = 3,
};

template <> struct EnumNames<MinMaxCurveMode> {
    static constexpr std::pair<MinMaxCurveMode, const char*> entries[] = {
        {MinMaxCurveMode::Constant, "Constant"},
        {MinMaxCurveMode::Curve, "Curve"},
        {MinMaxCurveMode::TwoCurves, "TwoCurves"},
        {MinMaxCurveMode::TwoConstants, "TwoConstants"},
    };
};

/// A value setting of an effect that is a constant, a curve over time, or a
/// random pick between two constants or two curves. Only the data: each
/// effect decides how it reads the record over its own time and where its
/// random numbers come from.
///
/// The single-value modes use the max side: `constant()` is `constantMax`,
/// `curve()` is `curveMax`. In data: {"mode": "TwoConstants", "constantMin": 1,
/// "constantMax": 2, "curveMultiplier": 1, "curveMin": {curve}, "curveMax": {curve}},
/// every key optional; a bare number reads as that constant.
struct MinMaxCurve {
    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    /// Kept for the curve modes' authors; how it applies is the reader's choice.
    float curveMultiplier = 1.0f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    MinMaxCurve() = default;
    /// The constant mode.
    MinMaxCurve(float constant) : constantMax(constant) {}  // NOLINT: a number reads as a constant setting
    /// The two-constants mode.
    MinMaxCurve(float min, float max) : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    /// The curve mode.
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(MinMaxCurveMode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}
    /// The two-curves mode.
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode(MinMaxCurveMode::TwoCurves), curveMultiplier(multiplier), curveMin(std::move(min)),
          curveMax(std::move(max)) {}

    float constant() const { return constantMax; }
    void SetConstant(float value) { constantMax = value; }
    const AnimationCurve& curve() const { return curveMax; }
    void SetCurve(AnimationCurve value) { curveMax = std::move(value); }

    void VisitFields(FieldVisitor& v);
    /// As a field: the record, or on read also a bare number.
    void VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags);
};
