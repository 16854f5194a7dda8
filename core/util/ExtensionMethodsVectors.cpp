// Vector, arc and random-placement operations of ExtensionMethods.
#include "core/util/ExtensionMethods.h"

#include <cmath>

#include <engine/math/Mathf.h>
#include <engine/math/Random.h>

namespace {

/// The bulge of an arc of `height` at t: 0 at t = 0 and t = 1, `height` at
/// t = 0.5, and curving on past both ends.
float ArcOffset(float height, float t) { return 4.0f * height * t - 4.0f * height * t * t; }

Vector3 Straight(const Vector3& start, const Vector3& end, float t) {
    return start + (end - start) * Mathf::Clamp01(t);
}

Vector3 Flat(const Vector2& v) { return {v.x, v.y, 0.0f}; }

/// An angle in degrees folded into [0, 360).
float Fold360(float angle) {
    float folded = std::fmod(angle, 360.0f);
    if (folded < 0.0f) folded += 360.0f;
    if (folded >= 360.0f) folded -= 360.0f;
    return folded;
}

}  // namespace

std::vector<Vector3> ExtensionMethods::ToVector3List(const std::vector<Vector2Int>& points) {
    std::vector<Vector3> result;
    result.reserve(points.size());
    for (const Vector2Int& point : points) {
        result.emplace_back(static_cast<float>(point.x), static_cast<float>(point.y), 0.0f);
    }
    return result;
}

Vector3 ExtensionMethods::Average(const std::vector<Vector3>& points) {
    Vector3 sum = Vector3::zero();
    for (const Vector3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

Vector3 ExtensionMethods::Average(const Vector3& a, const std::vector<Vector3>& points) {
    std::vector<Vector3> all(points);
    all.push_back(a);
    return Average(all);
}

Vector3 ExtensionMethods::YParabola(const Vector3& start, const Vector3& end, float height, float t) {
    Vector3 point = Straight(start, end, t);
    point.y += ArcOffset(height, t);
    return point;
}

Vector2 ExtensionMethods::YParabola(const Vector2& start, const Vector2& end, float height, float t) {
    Vector3 point = YParabola(Flat(start), Flat(end), height, t);
    return {point.x, point.y};
}

Vector2 ExtensionMethods::YParabola(const Vector2Int& start, const Vector2Int& end, float height, float t) {
    return YParabola(Vector2(static_cast<float>(start.x), static_cast<float>(start.y)),
                     Vector2(static_cast<float>(end.x), static_cast<float>(end.y)), height, t);
}

Vector3 ExtensionMethods::XParabola(const Vector3& start, const Vector3& end, float height, float t) {
    Vector3 point = Straight(start, end, t);
    point.x += ArcOffset(height, t);
    return point;
}

Vector2 ExtensionMethods::XParabola(const Vector2& start, const Vector2& end, float height, float t) {
    Vector3 point = XParabola(Flat(start), Flat(end), height, t);
    return {point.x, point.y};
}

Vector3 ExtensionMethods::ZParabola(const Vector3& start, const Vector3& end, float height, float t) {
    Vector3 point = Straight(start, end, t);
    point.z += ArcOffset(height, t);
    return point;
}

Vector3 ExtensionMethods::GetLinearPosition(const std::vector<Vector3>& positions, float lerp) {
    const int segments = static_cast<int>(positions.size()) - 1;
    const float l = Mathf::Clamp01(lerp);
    const int i = Mathf::Clamp(Mathf::FloorToInt(l * static_cast<float>(segments)), 0, segments - 1);
    const float f = Mathf::Clamp01(l * static_cast<float>(segments) - static_cast<float>(i));
    const Vector3& from = positions.at(i);
    const Vector3& to = positions.at(i + 1);
    return from + (to - from) * f;
}

Vector2 ExtensionMethods::Rope(const Vector2& start, const Vector2& end, float t, float A, float k) {
    float x = start.x + (end.x - start.x) * Mathf::Clamp01(t);
    float y = k * (A * std::exp(x / 2.0f) + 0.5f * std::exp(-x / 2.0f));
    return {x, y};
}

std::vector<Vector3> ExtensionMethods::Positions(const std::vector<Transform*>& transforms) {
    std::vector<Vector3> result;
    result.reserve(transforms.size());
    for (const Transform* transform : transforms) result.push_back(transform->position());
    return result;
}

Vector3 ExtensionMethods::RandomInsideCube(const Vector3& size) {
    // Drawn x, then y, then z, so a seeded run places the same point.
    float x = Random::Range(-size.x / 2.0f, size.x / 2.0f);
    float y = Random::Range(-size.y / 2.0f, size.y / 2.0f);
    float z = Random::Range(-size.z / 2.0f, size.z / 2.0f);
    return {x, y, z};
}

int ExtensionMethods::RandomMinMax(const Vector2Int& v) { return Random::Range(v.x, v.y + 1); }

float ExtensionMethods::RandomMinMax(const Vector2& v) { return Random::Range(v.x, v.y); }

Quaternion ExtensionMethods::Euler(const Vector3& angles) { return Quaternion::Euler(angles); }

Quaternion ExtensionMethods::SumEulers(const Quaternion& a, const std::vector<Quaternion>& b) {
    Vector3 sum = Vector3::zero();
    auto add = [&sum](const Quaternion& rotation) {
        Vector3 angles = rotation.eulerAngles();
        sum += Vector3(Fold360(angles.x), Fold360(angles.y), Fold360(angles.z));
    };
    add(a);
    for (const Quaternion& rotation : b) add(rotation);
    return Quaternion::Euler(sum / static_cast<float>(b.size() + 1));
}
