/*
 * Shakes a camera pose with sines driven by an accumulated clock. Advance moves the clock, and
 * Apply samples six channels at that time, three for position and three for rotation, without
 * changing any state.
 */
#include <engine/cameras/CameraNoise.h>

#include <engine/serialization/FieldVisitor.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double TWO_PI = 6.283185307179586;
// Two sines of unrelated rates per axis: the sum never settles into a
// visible period.
constexpr float SLOW_RATE = 1.0f;
constexpr float FAST_RATE = 2.37f;
constexpr float SLOW_WEIGHT = 0.65f;
constexpr float FAST_WEIGHT = 0.35f;

/// A phase in [0, 1) for one seed and one slot (a mixing hash of both).
double Phase(int seed, int slot) {
    std::uint32_t h = static_cast<std::uint32_t>(seed) * 0x9E3779B9u + static_cast<std::uint32_t>(slot) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Dividing by 2 to the 32nd keeps the result below 1 even for the largest hash.
    return static_cast<double>(h) / 4294967296.0;
}

}  // namespace

void CameraNoise::Advance(float deltaTime) {
    // Summing steps means a new gain affects later steps alone; multiplying total time by the gain
    // would make the shake jump.
    _cycles += static_cast<double>(deltaTime) * _frequency * _frequencyGain;
}

float CameraNoise::Signal(int channel) const {
    // Channel n uses slots 2n and 2n + 1, so no two sines share a slot. The weights add up to 1,
    // which bounds the sum.
    const double slow = std::sin(TWO_PI * (_cycles * SLOW_RATE + Phase(_seed, channel * 2)));
    const double fast = std::sin(TWO_PI * (_cycles * FAST_RATE + Phase(_seed, channel * 2 + 1)));
    return static_cast<float>(SLOW_WEIGHT * slow + FAST_WEIGHT * fast);
}

void CameraNoise::Apply(CameraPose& pose) const {
    if (_amplitudeGain == 0.0f) return;
    const Vector3 shift(Signal(0) * _positionAmplitude.x, Signal(1) * _positionAmplitude.y,
                        Signal(2) * _positionAmplitude.z);
    const Vector3 turn(Signal(3) * _rotationAmplitude.x, Signal(4) * _rotationAmplitude.y,
                       Signal(5) * _rotationAmplitude.z);
    // Shifted before the rotation changes, so the offset follows the unshaken axes.
    pose.position += pose.rotation * (shift * _amplitudeGain);
    pose.rotation = pose.rotation * Quaternion::Euler(turn * _amplitudeGain);
}

void CameraNoise::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "amplitudeGain", _amplitudeGain);
    Visit(v, "frequencyGain", _frequencyGain);
    Visit(v, "seed", _seed);
    Visit(v, "frequency", _frequency);
    Visit(v, "positionAmplitude", _positionAmplitude);
    Visit(v, "rotationAmplitude", _rotationAmplitude);
}
