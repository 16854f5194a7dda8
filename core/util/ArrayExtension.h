#pragma once
// The random decisions of the game over arrays and lists: a random element,
// a weighted choice, and shuffles, seeded or drawn from the engine's source.

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include <engine/math/SeededRandom.h>

class ArrayExtension {
public:
    /// The seed that asks for a generator seeded from the engine's source.
    static constexpr int UNSEEDED = -1;

    /// The element at a uniform random index; std::out_of_range when empty.
    template <typename T>
    static const T& Random(const std::vector<T>& list) {
        return list.at(RandomIndex(list.size()));
    }
    template <typename T, std::size_t N>
    static const T& Random(const std::array<T, N>& array) {
        return array.at(RandomIndex(N));
    }
    template <typename T, std::size_t N>
    static const T& Random(const T (&array)[N]) {
        return array[RandomIndex(N)];
    }

    /// A weighted random index: the first index where sum × v is below the
    /// running total of the weights, v being the engine's unit random value;
    /// a uniform index when none qualifies (v exactly 1, or all weights 0).
    /// std::out_of_range for no weights.
    static int GetRandomIndexByArrayChances(std::span<const float> chances);
    /// The same with the unit value given.
    static int GetRandomIndexByArrayChances(std::span<const float> chances, float unitValue);

    /// The element after whose weight the running sum first exceeds `chance`
    /// (the engine's unit random value when `chance` is below 0). Throws
    /// std::runtime_error "Chances in array is calculated incorrectly" when
    /// the weights run out first.
    template <typename T, typename ChanceOf>
    static const T& GetElementByChance(const std::vector<T>& array, const ChanceOf& elementChance,
                                       float chance = -1.0f) {
        if (chance < 0.0f) chance = UnitValue();
        float sum = 0.0f;
        for (const T& element : array) {
            sum += elementChance(element);
            if (chance < sum) return element;
        }
        ThrowChancesIncorrect();
    }

    /// Shuffles in place: every element is swapped with one strictly before
    /// it, walking from the back. The same seed gives the same order on every
    /// run; UNSEEDED seeds the generator from the engine's source.
    template <typename T>
    static void Shuffle(std::vector<T>& list, int seed) {
        ShuffleRange(list.data(), list.size(), seed);
    }
    template <typename T, std::size_t N>
    static void Shuffle(std::array<T, N>& array, int seed) {
        ShuffleRange(array.data(), N, seed);
    }
    template <typename T, std::size_t N>
    static void Shuffle(T (&array)[N], int seed) {
        ShuffleRange(array, N, seed);
    }

    /// The per-shuffle generator for a seed.
    static SeededRandom MakeGenerator(int seed);

private:
    /// A uniform index in [0, count) from the engine's source; 0 for count 0,
    /// which the caller's bounds check then rejects.
    static std::size_t RandomIndex(std::size_t count);
    static float UnitValue();
    [[noreturn]] static void ThrowChancesIncorrect();

    template <typename T>
    static void ShuffleRange(T* data, std::size_t count, int seed) {
        if (count < 2) return;
        SeededRandom generator = MakeGenerator(seed);
        for (int n = static_cast<int>(count); n > 1;) {
            --n;
            int j = generator.Next(n);
            using std::swap;
            swap(data[j], data[n]);
        }
    }
};
