#include <engine/math/Random.h>

#include <cmath>

#include <engine/core/StaticSlot.h>
#include <engine/math/Mathf.h>

namespace {
// Rejection loops accept at least about 30% of tries; past this many misses
// something is broken, and a plain answer beats hanging.
constexpr int MAX_TRIES = 64;

std::uint32_t RotateLeft(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

// SplitMix64 spreads a small seed over the whole state, so nearby seeds
// start far apart.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State Seeded(int seed) {
    std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    Random::State s{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (s == Random::State{}) s.s0 = 1;
    return s;
}

Random::State& Source() {
    static StaticSlot<Random::State> slot("Random", Seeded(Random::DEFAULT_SEED));
    return *slot;
}

float Signed() { return Random::Range(-1.0f, 1.0f); }
}  // namespace

void Random::InitState(int seed) { Source() = Seeded(seed); }

Random::State Random::state() { return Source(); }

void Random::SetState(const State& state) {
    if (state == State{}) return;
    Source() = state;
}

std::uint32_t Random::NextUInt() {
    State& s = Source();
    std::uint32_t result = RotateLeft(s.s1 * 5u, 7) * 9u;
    std::uint32_t t = s.s1 << 9;
    s.s2 ^= s.s0;
    s.s3 ^= s.s1;
    s.s1 ^= s.s2;
    s.s0 ^= s.s3;
    s.s2 ^= t;
    s.s3 = RotateLeft(s.s3, 11);
    return result;
}

float Random::value() {
    // 23 random bits over 2^23 - 1 steps: 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() >> 9) / 8388607.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift maps 32 bits onto the span without a modulo's skew.
    std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float max) {
    float t = value();
    // Weighted this way both ends come out exactly; the clamp keeps rounding
    // from stepping outside.
    float result = (1.0f - t) * min + t * max;
    return Mathf::Clamp(result, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector3 Random::insideUnitSphere() {
    for (int i = 0; i < MAX_TRIES; ++i) {
        Vector3 p{Signed(), Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
    return Vector3::zero();
}

Vector3 Random::onUnitSphere() {
    for (int i = 0; i < MAX_TRIES; ++i) {
        Vector3 p{Signed(), Signed(), Signed()};
        float sqr = p.sqrMagnitude();
        // Too near the centre the direction loses precision.
        if (sqr <= 1.0f && sqr > 1e-4f) return p / std::sqrt(sqr);
    }
    return Vector3::up();
}

Vector2 Random::insideUnitCircle() {
    for (int i = 0; i < MAX_TRIES; ++i) {
        Vector2 p{Signed(), Signed()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
    return Vector2::zero();
}

Quaternion Random::rotation() {
    // A uniform point of the 4D ball, pushed out to its sphere, is a uniform rotation.
    for (int i = 0; i < MAX_TRIES; ++i) {
        Quaternion q{Signed(), Signed(), Signed(), Signed()};
        float sqr = Quaternion::Dot(q, q);
        if (sqr <= 1.0f && sqr > 1e-4f) {
            float length = std::sqrt(sqr);
            return {q.x / length, q.y / length, q.z / length, q.w / length};
        }
    }
    return Quaternion::identity();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    float h = Range(hueMin, hueMax);
    float s = Range(saturationMin, saturationMax);
    float v = Range(valueMin, valueMax);
    Color c = Color::HSVToRGB(h, s, v);
    c.a = Range(alphaMin, alphaMax);
    return c;
}
