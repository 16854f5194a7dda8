// Number operations of ExtensionMethods.
#include "core/util/ExtensionMethods.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <engine/math/Mathf.h>

float ExtensionMethods::Map(float x, float inMin, float inMax, float outMin, float outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float ExtensionMethods::MapClamped(float x, float inMin, float inMax, float outMin, float outMax) {
    float mapped = Map(x, inMin, inMax, outMin, outMax);
    if (mapped < outMin) return outMin;
    if (mapped > outMax) return outMax;
    return mapped;
}

float ExtensionMethods::Map01In(float x, float outMin, float outMax) { return (outMax - outMin) * x + outMin; }

float ExtensionMethods::Map01Out(float x, float inMin, float inMax) { return (x - inMin) / (inMax - inMin); }

float ExtensionMethods::Clamp(float value, float min, float max) { return Mathf::Clamp(value, min, max); }
int ExtensionMethods::Clamp(int value, int min, int max) { return Mathf::Clamp(value, min, max); }
float ExtensionMethods::Clamp01(float value) { return Mathf::Clamp01(value); }

float ExtensionMethods::Abs(float a) { return std::fabs(a); }
float ExtensionMethods::Revert01(float a) { return 1.0f - a; }
float ExtensionMethods::Sign(float a) { return a >= 0.0f ? 1.0f : -1.0f; }

float ExtensionMethods::Min(float a, float b) { return Mathf::Min(a, b); }
int ExtensionMethods::Min(int a, int b) { return Mathf::Min(a, b); }
float ExtensionMethods::Max(float a, float b) { return Mathf::Max(a, b); }
int ExtensionMethods::Max(int a, int b) { return Mathf::Max(a, b); }

float ExtensionMethods::Average(float a, float b) { return (a + b) * 0.5f; }

float ExtensionMethods::Average(const std::vector<float>& values) {
    float sum = 0.0f;
    for (float value : values) sum += value;
    return sum / static_cast<float>(values.size());
}

float ExtensionMethods::Average(float a, const std::vector<float>& values) {
    // The extra value takes the slot after the array's own values.
    std::vector<float> all(values);
    all.push_back(a);
    return Average(all);
}

int ExtensionMethods::RoundToInt(float a) { return Mathf::RoundToInt(a); }
int ExtensionMethods::CeilToInt(float a) { return Mathf::CeilToInt(a); }
int ExtensionMethods::FloorToInt(float a) { return Mathf::FloorToInt(a); }

int ExtensionMethods::RoundToLargestInt(float a) {
    int floor = Mathf::FloorToInt(a);
    return static_cast<float>(floor) < a ? floor + 1 : floor;
}

int ExtensionMethods::RountToNum(float a, int roundTo) {
    return roundTo * RoundToInt(a / static_cast<float>(roundTo));
}

float ExtensionMethods::Magnitude(float a, float b) { return std::fabs(a - b); }

int ExtensionMethods::AddUnchecked(int a, int b) { return SaturateToInt(int64_t{a} + int64_t{b}); }

int ExtensionMethods::SaturateToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int ExtensionMethods::CompareFloats(float a, float b) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    // At least one NaN: NaN counts as the smallest value and equal to itself.
    bool aNaN = std::isnan(a);
    bool bNaN = std::isnan(b);
    if (aNaN && bNaN) return 0;
    return aNaN ? -1 : 1;
}
