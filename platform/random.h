#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// xoshiro256** seeded through splitmix64. All mappings from raw bits to ranges are our own, so a
// seed gives the same numbers on every machine and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, bound); 0 when bound is 0. Lemire's multiply-and-reject, so no modulo bias.
    std::uint64_t Below(std::uint64_t bound);
    // [0, 1) from the top 24 bits.
    float Value();
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // min + Value() * (max - min).
    float Range(float min, float max);

private:
    std::uint64_t s_[4];
};

// The game's one shared random source. Every draw in the game goes through here so a seed replays
// a session exactly.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t Next();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
    static float Value();

    // For i from 0 to count-1: draw j in [i, count) and swap the elements at i and j.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = Range(i, count);
            using std::swap;
            swap(list[i], list[j]);
        }
    }

    static RandomGenerator& Generator();
};

}  // namespace platform
