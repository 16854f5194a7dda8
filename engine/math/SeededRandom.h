#pragma once
#include <cstdint>

/// A generator object with its own seed, independent of the global Random:
/// what a seeded shuffle or any repeatable per-use draw creates. SplitMix64
/// implemented here, so a seed gives the same sequence on every machine.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    /// Uniform in [0, 2147483647).
    int Next();
    /// Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    /// Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Next(int min, int maxExclusive);
    /// Uniform in [0, 1).
    double NextDouble();

private:
    std::uint64_t NextBits();

    std::uint64_t _state;
};
