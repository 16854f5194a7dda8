#pragma once
#include <initializer_list>
#include <vector>

#include <engine/math/WrapMode.h>

/// Which tangent weights of a key are in effect. Stored for round trips only:
/// evaluation is plain cubic Hermite and ignores weights.
enum class WeightedMode {
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
};

/// One key of a curve. Tangents are slopes in value units per time unit; an
/// infinite tangent on either side of a segment makes the segment a step
/// that holds the left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight, float outWeight)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent), inWeight(inWeight),
          outWeight(outWeight) {}
};

/// A float curve over time: keys kept sorted by time, evaluated by cubic
/// Hermite interpolation between neighbouring keys. Before the first key and
/// after the last the wrap modes apply (Clamp by default; Loop and PingPong
/// repeat the keyed range). No key evaluates to 0, one key to its value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    float Evaluate(float time) const;

    /// Adds a key with flat tangents; returns its index, or -1 when a key
    /// already sits at that time (the curve is then unchanged).
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    /// Replaces the key at index with key, re-sorting by time; returns the
    /// key's new index. A key already at the new time is replaced. -1 (and no
    /// change) for an index out of range.
    int MoveKey(int index, const Keyframe& key);
    /// Removes the key at index; an index out of range changes nothing.
    void RemoveKey(int index);

    int length() const { return static_cast<int>(_keys.size()); }
    const std::vector<Keyframe>& keys() const { return _keys; }
    /// Replaces all keys; they are sorted by time (stable for equal times).
    void SetKeys(std::vector<Keyframe> keys);
    const Keyframe& operator[](int index) const;

    WrapMode preWrapMode() const { return _preWrapMode; }
    WrapMode postWrapMode() const { return _postWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd);
    /// a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve with flat ends between the two points; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// The value held from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& left, const Keyframe& right, float time);

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};
