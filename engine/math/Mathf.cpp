/*
 * Implements a damped step towards a target and two roundings to a power of two. SmoothDamp keeps
 * its state in the caller's currentVelocity, which it rewrites on each call.
 */
#include <engine/math/Mathf.h>

#include <cstdint>

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A critically damped spring solved with a cheap rational approximation
    // of exp(-x); the step never overshoots the target.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;

    // Capping the gap limits the speed: a distant target is swapped for a nearer one, and
    // originalTarget is kept for the overshoot test.
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // True once output has passed the real target from either side.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value < 1) return 0;
    // Subtracting one first keeps exact powers: 8 becomes 7, fills to 7 and returns 8, while 9
    // fills to 15 and returns 16.
    std::uint32_t v = static_cast<std::uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    v += 1u;
    // Past 2^30 the next power of two is not an int.
    if (v > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(v);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value < 1) return 0;
    // Needs 64 bits because next reaches 2^31 for values above 2^30.
    std::int64_t next = 1;
    while (next < value) next <<= 1;
    std::int64_t previous = next >> 1;
    if (previous > 0 && value - previous < next - value) return static_cast<int>(previous);
    if (next > std::numeric_limits<int>::max()) return static_cast<int>(previous);
    return static_cast<int>(next);
}
