/*
 * Pins the random generator down in two ways: exact numbers for a fixed seed, and properties that
 * must hold for whatever is drawn. The tests on the shared Random seed it first, because its state
 * carries over from one test to the next, while the range tests own a local generator. In the
 * golden test the order of calls matters too, since each draw moves the state that the next
 * expectation starts from.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// Hard-coded so that any change of generator or of the bit-to-range mapping is caught: saved
// sessions and seeded test runs depend on these exact numbers.
TEST(RandomTest, GoldenSequenceForFixedSeed) {
    Random::Seed(12345);
    EXPECT_EQ(Random::Next(), 13720838825685603483ull);
    EXPECT_EQ(Random::Next(), 2398916695208396998ull);
    EXPECT_EQ(Random::Next(), 17770384849984869256ull);
    const std::vector<int> cards = {2, 28, 0, 8, 15, 20, 47, 40, 27, 43, 48, 7};
    for (int expected : cards)
        EXPECT_EQ(Random::Range(0, 52), expected);
    EXPECT_FLOAT_EQ(Random::Value(), 0.864371479f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.457988977f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.858551383f);
    for (int expected : {0, -1, -5, -2})
        EXPECT_EQ(Random::Range(-5, 5), expected);
    // Ten draws in index order. The first two are 1 and 3, so 0 and 1 swap, then 0 and 3, which
    // gives the leading 1, 3, 2, 0.
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Random::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2, 0, 4, 7, 8, 9, 5, 6}));
}

TEST(RandomTest, ReseedingReplays) {
    Random::Seed(7);
    std::vector<std::uint64_t> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::Next());
    Random::Seed(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random::Next(), first[i]);
}

TEST(RandomTest, RangeStaysInBoundsAndReachesBoth) {
    struct Case {
        int min, max;
    };
    // The last case is 2^32 - 1 values wide, more than an int can hold, so a width computed in int
    // would overflow.
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {10, 13}, {-2147483647 - 1, 2147483647}};
    RandomGenerator gen(99);
    for (const Case& c : cases) {
        bool sawMin = false, sawMaxMinusOne = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = gen.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawMaxMinusOne |= v == c.max - 1;
        }
        // Widened before subtracting for the same reason. Only narrow ranges must show both ends,
        // as 2000 draws cannot be expected to hit them in the widest one.
        if (static_cast<long long>(c.max) - c.min < 100) {
            EXPECT_TRUE(sawMin) << c.min << ".." << c.max;
            EXPECT_TRUE(sawMaxMinusOne) << c.min << ".." << c.max;
        }
    }
    // An empty or inverted range gives its minimum.
    EXPECT_EQ(gen.Range(5, 5), 5);
    EXPECT_EQ(gen.Range(5, 2), 5);
}

TEST(RandomTest, ValueAndFloatRangeAreHalfOpen) {
    RandomGenerator gen(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = gen.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float r = gen.Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        // Less-or-equal here, because rounding in a scaled float range can in general land on max
        // itself.
        ASSERT_LE(r, 3.0f);
    }
}

TEST(RandomTest, ShuffleDrawsNothingForEmptyAndKeepsElements) {
    Random::Seed(1);
    // A separate generator with the same seed predicts the shared one's first number without
    // advancing it.
    const std::uint64_t expectedNext = RandomGenerator(1).Next();
    std::vector<int> empty;
    Random::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(Random::Next(), expectedNext);  // nothing was drawn

    std::vector<int> one = {42};
    Random::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    Random::Shuffle(deck);
    // Sorting a copy back to 0..51 proves that no card was lost or doubled.
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(sorted[i], i);
}

}  // namespace
}  // namespace platform
