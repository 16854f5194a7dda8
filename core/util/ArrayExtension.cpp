/*
 * Makes weighted index choices and shuffle generators, drawing from the engine's random source
 * when the caller gives no unit value or real seed. Even with a unit value given, the uniform
 * fallback still draws from that source.
 */
#include "core/util/ArrayExtension.h"

#include <limits>

#include <engine/math/Random.h>

int ArrayExtension::GetRandomIndexByArrayChances(std::span<const float> chances) {
    return GetRandomIndexByArrayChances(chances, UnitValue());
}

int ArrayExtension::GetRandomIndexByArrayChances(std::span<const float> chances, float unitValue) {
    if (chances.empty()) throw std::out_of_range("GetRandomIndexByArrayChances of an empty array");
    float sum = 0.0f;
    for (float chance : chances) sum += chance;

    // Scaling by the sum lets the weights have any positive total: for {1, 3} and 0.5 the target
    // is 2, the running totals are 1 then 4, so index 1 is returned.
    const float target = sum * unitValue;
    float runningTotal = 0.0f;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        runningTotal += chances[i];
        if (target < runningTotal) return static_cast<int>(i);
    }
    return static_cast<int>(RandomIndex(chances.size()));
}

SeededRandom ArrayExtension::MakeGenerator(int seed) {
    if (seed == UNSEEDED) return SeededRandom(::Random::Range(0, std::numeric_limits<int>::max()));
    return SeededRandom(seed);
}

std::size_t ArrayExtension::RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(::Random::Range(0, static_cast<int>(count)));
}

float ArrayExtension::UnitValue() { return ::Random::value(); }

void ArrayExtension::ThrowChancesIncorrect() {
    throw std::runtime_error("Chances in array is calculated incorrectly");
}
