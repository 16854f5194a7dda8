#include <engine/math/SeededRandom.h>

#include <limits>

SeededRandom::SeededRandom(int seed)
    // The seed is the starting state; the output mixing scatters even neighbouring seeds.
    : _state(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))) {}

std::uint64_t SeededRandom::NextBits() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Next() { return Next(std::numeric_limits<int>::max()); }

int SeededRandom::Next(int maxExclusive) { return Next(0, maxExclusive); }

int SeededRandom::Next(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The top 32 bits, multiplied onto the span and shifted down: no modulo skew.
    std::uint64_t offset = ((NextBits() >> 32) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

double SeededRandom::NextDouble() {
    // 53 bits: every double of the form k / 2^53, never 1.
    return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}
