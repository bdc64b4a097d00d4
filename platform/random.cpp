/*
 * Produces pseudo-random numbers with xoshiro256**, its state filled from one seed by SplitMix64.
 * Integer ranges go through Below, which is free of bias, and floats through Value. The Random
 * functions forward to one shared generator, so each draw shifts the sequence for all its callers,
 * and the same seed and calls repeat the same results.
 */
#include "platform/random.h"

namespace platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    // Needs k from 1 to 63; a shift by 64 would be undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (std::uint64_t& word : s_)
        word = SplitMix64(state);
}

std::uint64_t RandomGenerator::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::uint64_t RandomGenerator::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // The top 64 bits of the 128-bit product are the result, which is always below `bound`.
    unsigned __int128 m = static_cast<unsigned __int128>(Next()) * bound;
    std::uint64_t low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, 4 for a bound of 6. Redrawing when `low` is under it leaves
        // every result equally likely; the outer test skips the slow division in most draws.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(Next()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, and divides by 2^24, so the result is at least 0
    // and below 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives its minimum and draws nothing.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span of the full int range does not fit an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(Below(span)));
}

float RandomGenerator::Range(float min, float max) {
    return min + Value() * (max - min);
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(0);
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    Generator().Seed(seed);
}
std::uint64_t Random::Next() {
    return Generator().Next();
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Generator().Range(minInclusive, maxExclusive);
}
float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}
float Random::Value() {
    return Generator().Value();
}

}  // namespace platform
