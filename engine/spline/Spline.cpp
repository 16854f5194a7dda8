/*
 * Turns the knots into a length table on demand and answers distance queries from it. The public
 * sampling calls first go through UpdateTable, which walks the segments with SegmentPoint and
 * stores points in _samples and running distances in _distances, two arrays that stay index for
 * index in step. GetPointAtDistance only adds the object's transform to the local result.
 */
#include <engine/spline/Spline.h>

#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/TypeRegistry.h>

#include <algorithm>
#include <cmath>
#include <utility>

template <> struct EnumNames<SplineMode> {
    static constexpr std::pair<SplineMode, const char*> entries[] = {
        {SplineMode::Linear, "Linear"},
        {SplineMode::CatmullRom, "CatmullRom"},
    };
};

void RegisterSplineTypes() { TypeRegistry::RegisterComponent<Spline>("Spline"); }

void Spline::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    // These names are the serialized keys, so renaming one cuts it off from data already saved.
    Visit(v, "knots", knots);
    Visit(v, "closed", closed);
    Visit(v, "mode", mode);
}

void Spline::Awake() { SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK); }

int Spline::SegmentCount() const {
    const int count = static_cast<int>(knots.size());
    if (count < 2) return 0;
    return closed ? count : count - 1;
}

// Needs at least one knot, which callers ensure by checking SegmentCount first. With 4 knots,
// index -1 gives knot 3 when closed and knot 0 when open.
Vector3 Spline::Knot(int index) const {
    const int count = static_cast<int>(knots.size());
    // An open curve repeats its end knots beyond its ends; a closed one wraps.
    index = closed ? ((index % count) + count) % count : std::clamp(index, 0, count - 1);
    return knots[static_cast<std::size_t>(index)];
}

Vector3 Spline::SegmentPoint(int segment, float t) const {
    const Vector3 p1 = Knot(segment);
    const Vector3 p2 = Knot(segment + 1);
    if (mode == SplineMode::Linear) return p1 + (p2 - p1) * t;
    const Vector3 p0 = Knot(segment - 1);
    const Vector3 p3 = Knot(segment + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 the terms reduce to p1 and at t = 1 to p2, so neighbouring segments meet exactly at
    // their shared knot.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void Spline::UpdateTable() const {
    // The knots are public and can change without notice, so each query compares them with the
    // copy taken at the last build.
    if (_tableBuilt && _tableKnots == knots && _tableClosed == closed && _tableMode == mode) return;
    _tableKnots = knots;
    _tableClosed = closed;
    _tableMode = mode;
    _tableBuilt = true;
    _samples.clear();
    _distances.clear();
    const int segments = SegmentCount();
    if (segments == 0) return;
    // A straight segment needs no more than its two ends.
    const int perSegment = mode == SplineMode::Linear ? 1 : SAMPLES_PER_SEGMENT;
    _samples.push_back(SegmentPoint(0, 0.0f));
    _distances.push_back(0.0f);
    // Starting at step 1 avoids storing a shared knot twice: 4 open knots in CatmullRom mode give
    // 3 * 16 + 1 = 49 samples.
    for (int segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= perSegment; ++step) {
            const Vector3 point = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(perSegment));
            _distances.push_back(_distances.back() + Vector3::Distance(_samples.back(), point));
            _samples.push_back(point);
        }
    }
}

float Spline::length() const {
    UpdateTable();
    return _distances.empty() ? 0.0f : _distances.back();
}

Vector3 Spline::GetLocalPointAtDistance(float distance) const {
    UpdateTable();
    if (_samples.empty()) return knots.empty() ? Vector3{} : knots.front();
    const float total = _distances.back();
    // Knots that all coincide end here, before fmod could divide by zero.
    if (!(total > 0.0f)) return _samples.front();
    if (closed) {
        distance = std::fmod(distance, total);
        // fmod keeps the sign: with a total of 10, distance -3 stays -3 and becomes 7 here.
        if (distance < 0.0f) distance += total;
    } else {
        distance = std::clamp(distance, 0.0f, total);
    }
    const auto above = std::upper_bound(_distances.begin(), _distances.end(), distance);
    if (above == _distances.end()) return _samples.back();
    // The first distance is 0 and the query is not below it, so i is at least 1. For distances 0,
    // 4, 10 and a query of 7, i is 2 and t is (7 - 4) / 6 = 0.5.
    const std::size_t i = static_cast<std::size_t>(above - _distances.begin());
    const float from = _distances[i - 1];
    const float span = _distances[i] - from;
    const float t = span > 0.0f ? (distance - from) / span : 0.0f;
    return _samples[i - 1] + (_samples[i] - _samples[i - 1]) * t;
}

Vector3 Spline::GetPointAtDistance(float distance) const {
    return transform()->TransformPoint(GetLocalPointAtDistance(distance));
}
