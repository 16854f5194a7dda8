#pragma once
#include <cstdint>

#include <engine/math/Color.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>

/// The engine's one global random source (xoshiro128**, implemented here so
/// that a seed gives the same sequence on every machine and library). The
/// app seeds it from --seed or the wall clock; unseeded it starts from
/// DEFAULT_SEED, and a static-state reset puts it back there. Its state can be
/// saved and restored. Main thread only.
///
/// Integer ranges exclude the top, float ranges and value() include both ends.
/// The sphere, circle and rotation draws use rejection sampling with plain
/// arithmetic and square roots only, so they repeat exactly as well.
class Random {
public:
    static constexpr int DEFAULT_SEED = 0x5EED;

    /// The generator's whole state: copy it to replay a stretch of draws.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;

        friend bool operator==(const State& a, const State& b) {
            return a.s0 == b.s0 && a.s1 == b.s1 && a.s2 == b.s2 && a.s3 == b.s3;
        }
        friend bool operator!=(const State& a, const State& b) { return !(a == b); }
    };

    static void InitState(int seed);
    static State state();
    /// An all-zero state (which the generator cannot leave) is ignored.
    static void SetState(const State& state);

    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// Uniform float between min and max, both ends included (either order).
    static float Range(float min, float max);

    /// A point inside or on the unit sphere, uniformly.
    static Vector3 insideUnitSphere();
    /// A unit-length direction, uniformly.
    static Vector3 onUnitSphere();
    /// A point inside or on the unit circle, uniformly.
    static Vector2 insideUnitCircle();
    /// A uniformly distributed rotation.
    static Quaternion rotation();
    /// A colour from hue, saturation, value and alpha each drawn uniformly in
    /// its range (in that order); opaque by default.
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    /// The next raw 32 random bits (for seeding generators of one's own).
    static std::uint32_t NextUInt();
};
