/*
 * Evaluates a keyed float curve and edits its keys. Evaluate folds the time into the keyed range,
 * finds the two keys around it by binary search and blends them with a cubic. The search and the
 * insertions rely on _keys being sorted by time, so SetKeys sorts the list, and AddKey and MoveKey
 * insert at the lower bound. Equal times can enter through SetKeys but not through AddKey.
 */
#include <engine/math/AnimationCurve.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include <engine/math/Mathf.h>

namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

bool HoldsEnd(WrapMode mode) { return mode != WrapMode::Loop && mode != WrapMode::PingPong; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    assert(index >= 0 && index < length());
    return _keys[static_cast<std::size_t>(index)];
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // NaN compares false with every key time, so it would pass both end checks below and make
    // upper_bound return end().
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
    time = WrapTime(time);
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    if (time <= first.time) return first.value;
    if (time >= last.time) return last.value;
    // The segment whose right key is the first one strictly after time.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    return EvaluateSegment(*(right - 1), *right, time);
}

float AnimationCurve::WrapTime(float time) const {
    float start = _keys.front().time;
    float end = _keys.back().time;
    float span = end - start;
    bool before = time < start;
    bool after = time > end;
    if (!before && !after) return time;
    WrapMode mode = before ? _preWrapMode : _postWrapMode;
    // An infinite time cannot be folded and a zero span would divide by zero, so both go back
    // unchanged and Evaluate holds the end key.
    if (HoldsEnd(mode) || span <= 0.0f || !std::isfinite(time)) return time;
    // With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5.
    if (mode == WrapMode::Loop) return start + Mathf::Repeat(time - start, span);
    return start + Mathf::PingPong(time - start, span);
}

float AnimationCurve::EvaluateSegment(const Keyframe& left, const Keyframe& right, float time) {
    if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
    // Above zero even among keys with equal times: the right key is strictly later than time and
    // the left one is not.
    float dt = right.time - left.time;
    float s = (time - left.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Hermite basis; tangents are per time unit, so scale them to the segment.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * left.value + h10 * left.outTangent * dt + h01 * right.value + h11 * right.inTangent * dt;
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (at != _keys.end() && at->time == key.time) return -1;
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Erasing first keeps the key from colliding with its own old entry. With keys at 0, 1 and 2,
    // moving index 0 to time 2 overwrites the key there, returns 1 and leaves two keys.
    _keys.erase(_keys.begin() + index);
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (at != _keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = _keys.insert(at, key);
    }
    return static_cast<int>(at - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    _keys.erase(_keys.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Giving both ends the slope of the chord reduces the cubic to a straight line.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // The weights h00 and h01 add up to 1, so equal values with flat tangents stay level.
    return EaseInOut(timeStart, value, timeEnd, value);
}
