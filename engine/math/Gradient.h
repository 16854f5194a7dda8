#pragma once
#include <vector>

#include <engine/math/Color.h>

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

enum class GradientMode {
    /// Linear between neighbouring keys.
    Blend = 0,
    /// The value of the first key at or after the time (the last key past it).
    Fixed = 1,
};

/// A colour ramp over 0..1 with separate colour and alpha keys (at most
/// MAX_KEYS of each, sorted by time). Before the first key the first key's
/// value holds, after the last the last's. The default ramp is opaque white
/// throughout.
class Gradient {
public:
    static constexpr int MAX_KEYS = 8;

    Gradient();

    Color Evaluate(float time) const;

    /// Replaces the keys, sorted by time (stable for equal times); keys past
    /// the first MAX_KEYS of each list are dropped. With no colour key the
    /// ramp is white, with no alpha key opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }

    GradientMode mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

private:
    Color EvaluateColor(float time) const;
    float EvaluateAlpha(float time) const;

    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};
