#pragma once
#include <engine/math/Color.h>
#include <engine/math/Gradient.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

/// How a MinMaxGradient produces its colour.
enum class MinMaxGradientMode {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4,
};

template <> struct EnumNames<MinMaxGradientMode> {
    static constexpr std::pair<MinMaxGradientMode, const char*> entries[] = {
        {MinMaxGradientMode::Color, "Color"},
        {MinMaxGradientMode::Gradient, "Gradient"},
        {MinMaxGradientMode::TwoColors, "TwoColors"},
        {MinMaxGradientMode::TwoGradients, "TwoGradients"},
        {MinMaxGradientMode::RandomColor, "RandomColor"},
    };
};

/// A colour setting of an effect: one colour, a gradient over time, a random
/// pick between two colours or two gradients, or a random point of one
/// gradient. Only the data, like MinMaxCurve: the effect evaluates it.
///
/// The single-value modes use the max side: `color()` is `colorMax`,
/// `gradient()` is `gradientMax`. In data: {"mode": "TwoColors", "colorMin":
/// [r, g, b, a], "colorMax": "#RRGGBBAA", "gradientMin": {gradient},
/// "gradientMax": {gradient}}, every key optional; a bare colour ([r, g, b, a]
/// or "#RRGGBBAA") reads as that colour.
struct MinMaxGradient {
    MinMaxGradientMode mode = MinMaxGradientMode::Color;
    ::Color colorMin = ::Color::white();
    ::Color colorMax = ::Color::white();
    ::Gradient gradientMin;
    ::Gradient gradientMax;

    MinMaxGradient() = default;
    /// The colour mode.
    MinMaxGradient(const ::Color& color) : colorMin(color), colorMax(color) {}  // NOLINT: a colour reads as a colour setting
    /// The two-colours mode.
    MinMaxGradient(const ::Color& min, const ::Color& max)
        : mode(MinMaxGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    /// The gradient mode.
    MinMaxGradient(::Gradient gradient) : mode(MinMaxGradientMode::Gradient), gradientMax(std::move(gradient)) {}  // NOLINT
    /// The two-gradients mode.
    MinMaxGradient(::Gradient min, ::Gradient max)
        : mode(MinMaxGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

    const ::Color& color() const { return colorMax; }
    void SetColor(const ::Color& value) { colorMax = value; }
    const ::Gradient& gradient() const { return gradientMax; }
    void SetGradient(::Gradient value) { gradientMax = std::move(value); }

    void VisitFields(FieldVisitor& v);
    /// As a field: the record, or on read also a bare colour.
    void VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags);
};
