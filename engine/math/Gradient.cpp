#include <engine/math/Gradient.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include <engine/math/Mathf.h>

namespace {
template <typename Key>
void SortAndTrim(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (keys.size() > static_cast<std::size_t>(Gradient::MAX_KEYS)) keys.resize(Gradient::MAX_KEYS);
}

// Index of the first key at or after time, or the key count when none is.
template <typename Key>
std::size_t FirstAtOrAfter(const std::vector<Key>& keys, float time) {
    std::size_t i = 0;
    while (i < keys.size() && keys[i].time < time) ++i;
    return i;
}

// The two keys around time and how far time lies between them: (i, i, 0)
// when time is at or outside an end, or exactly on a key, in Fixed mode.
struct Bracket {
    std::size_t left;
    std::size_t right;
    float t;
};

template <typename Key>
Bracket Find(const std::vector<Key>& keys, float time, GradientMode mode) {
    std::size_t after = FirstAtOrAfter(keys, time);
    if (after == keys.size()) return {keys.size() - 1, keys.size() - 1, 0.0f};
    if (after == 0 || mode == GradientMode::Fixed) return {after, after, 0.0f};
    const Key& a = keys[after - 1];
    const Key& b = keys[after];
    float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return {after - 1, after, t};
}
}  // namespace

Gradient::Gradient()
    : _colorKeys{GradientColorKey(Color::white(), 0.0f), GradientColorKey(Color::white(), 1.0f)},
      _alphaKeys{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortAndTrim(_colorKeys);
    SortAndTrim(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = EvaluateColor(time);
    c.a = EvaluateAlpha(time);
    return c;
}

Color Gradient::EvaluateColor(float time) const {
    if (_colorKeys.empty()) return Color::white();
    Bracket k = Find(_colorKeys, time, _mode);
    return Color::LerpUnclamped(_colorKeys[k.left].color, _colorKeys[k.right].color, k.t);
}

float Gradient::EvaluateAlpha(float time) const {
    if (_alphaKeys.empty()) return 1.0f;
    Bracket k = Find(_alphaKeys, time, _mode);
    return Mathf::LerpUnclamped(_alphaKeys[k.left].alpha, _alphaKeys[k.right].alpha, k.t);
}
