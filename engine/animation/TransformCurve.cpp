/*
 * Evaluates keyed curves by binary search and linear blending, relying on the key order that
 * VisitFields sets up when it reads them.
 */
#include <engine/animation/TransformCurve.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

template <> struct EnumNames<TransformCurveProperty> {
    static constexpr std::pair<TransformCurveProperty, const char*> entries[] = {
        {TransformCurveProperty::LocalEulerAngles, "localEulerAngles"},
        {TransformCurveProperty::LocalPosition, "localPosition"},
        {TransformCurveProperty::LocalScale, "localScale"},
    };
};

namespace {

Vector3 ValueOf(const std::array<float, 4>& key) { return {key[1], key[2], key[3]}; }

}  // namespace

Vector3 TransformCurve::Evaluate(float time) const {
    if (keys.empty()) return Vector3::zero();
    if (time <= keys.front()[0]) return ValueOf(keys.front());
    if (time >= keys.back()[0]) return ValueOf(keys.back());
    // The first key after `time`; the one before it exists, as time is past the first.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const std::array<float, 4>& key) { return t < key[0]; });
    const auto& b = *after;
    // Where inner keys share a time, this is the last of them once that time is reached, so the
    // value jumps there.
    const auto& a = *(after - 1);
    const float span = b[0] - a[0];
    // Keys at 1 s and 3 s sampled at 1.5 s give 0.5 / 2 = 0.25, a quarter of the way from `a` to
    // `b`.
    const float t = span > 0.0f ? (time - a[0]) / span : 1.0f;
    return Vector3::LerpUnclamped(ValueOf(a), ValueOf(b), t);
}

void TransformCurve::VisitFields(FieldVisitor& v) {
    Visit(v, "path", path);
    Visit(v, "property", property, FieldFlags::EnumAsName);
    Visit(v, "keys", keys);
    // Writing leaves the keys untouched. The sort is stable, so keys with equal times keep their
    // stored order.
    if (!v.reading()) return;
    // Keys in time order, so evaluation can search them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::array<float, 4>& a, const std::array<float, 4>& b) { return a[0] < b[0]; });
}
