/*
 * Pins the list helpers at their edges: empty and absent lists give the caller's default, draws
 * stay inside the list, and presence checks cope with null pointers and text literals. The random
 * tests seed the shared source first so that they repeat exactly, and the shuffle test compares it
 * with a separate generator of the same seed.
 */
#include "foundation/array_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "platform/random.h"

namespace foundation {
namespace {

// Needs no content, as the tests compare only addresses.
struct CardStub {};

TEST(ArrayExtensionTest, FirstAndLastWithDefaults) {
    CardStub a, b;
    const std::vector<CardStub*> none;
    const std::vector<CardStub*> one = {&a};
    const std::vector<CardStub*> two = {&a, &b};
    const std::vector<CardStub*>* absent = nullptr;
    CardStub fallback;

    EXPECT_EQ(ArrayExtension::First(none, &fallback), &fallback);
    EXPECT_EQ(ArrayExtension::Last(none, &fallback), &fallback);
    EXPECT_EQ(ArrayExtension::First(absent, &fallback), &fallback);
    EXPECT_EQ(ArrayExtension::Last(absent, &fallback), &fallback);
    EXPECT_EQ(ArrayExtension::First(one, &fallback), &a);
    EXPECT_EQ(ArrayExtension::Last(one, &fallback), &a);
    // Passing an address selects the pointer overload, which must give the same result as the
    // reference one.
    EXPECT_EQ(ArrayExtension::First(&two, &fallback), &a);
    EXPECT_EQ(ArrayExtension::Last(&two, &fallback), &b);

    const std::vector<float> positions = {-1.5f, 0.0f, 2.5f};
    EXPECT_EQ(ArrayExtension::First(positions, 9.0f), -1.5f);
    EXPECT_EQ(ArrayExtension::Last(positions, 9.0f), 2.5f);
    EXPECT_EQ(ArrayExtension::Last(std::vector<float>{}, 9.0f), 9.0f);
}

TEST(ArrayExtensionTest, RandomDrawsFromTheWholeList) {
    platform::Random::Seed(5);
    EXPECT_EQ(ArrayExtension::Random(std::vector<int>{}, -1), -1);
    EXPECT_EQ(ArrayExtension::Random(static_cast<const std::vector<int>*>(nullptr), -1), -1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ArrayExtension::Random(std::vector<int>{7}, -1), 7);

    // The upper bound is exclusive: every seat is drawn, none outside.
    const std::vector<int> seats = {0, 1, 2, 3};
    // With 400 draws over four seats, about 100 are expected for each. A seat left at 0 would
    // point to a bound that cuts off an end of the list.
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 400; ++i) {
        const int s = ArrayExtension::Random(seats, -1);
        // Stops the test at a bad value, because s is used as an index just below and the default
        // of -1 would fall outside.
        ASSERT_TRUE(s >= 0 && s < 4);
        ++seen[static_cast<std::size_t>(s)];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

TEST(ArrayExtensionTest, ShuffleEdgeCases) {
    platform::Random::Seed(11);
    // This is the first value the shared source gives after the same seed. Had either shuffle
    // below drawn a number, the shared source would already be past it.
    const std::uint64_t untouched = platform::RandomGenerator(11).Next();
    std::vector<int> empty;
    ArrayExtension::Shuffle(empty);
    ArrayExtension::Shuffle(static_cast<std::vector<int>*>(nullptr));
    EXPECT_EQ(platform::Random::Next(), untouched);  // nothing drawn

    std::vector<int> one = {3};
    ArrayExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{3});

    // Same draws as the platform's shuffle: i from 0, j in [i, count).
    std::vector<int> deck = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> expected = deck;
    // Seeded again because the checks above have moved the shared source on; both generators must
    // start from the same state.
    platform::Random::Seed(12345);
    ArrayExtension::Shuffle(deck);
    platform::RandomGenerator gen(12345);
    // The last pass draws from [9, 10), which can only give 9 and swaps the element with itself.
    for (int i = 0; i < 10; ++i)
        std::swap(expected[i], expected[gen.Range(i, 10)]);
    EXPECT_EQ(deck, expected);
}

TEST(ArrayExtensionTest, IsExists) {
    EXPECT_FALSE(ArrayExtension::IsExists(std::string()));
    EXPECT_TRUE(ArrayExtension::IsExists(std::string("a")));
    EXPECT_FALSE(ArrayExtension::IsExists(static_cast<const char*>(nullptr)));
    // The literal is an array of one character, its terminator, so a plain test for elements would
    // wrongly find it present.
    EXPECT_FALSE(ArrayExtension::IsExists(""));
    EXPECT_TRUE(ArrayExtension::IsExists("x"));
    EXPECT_FALSE(ArrayExtension::IsExists(std::vector<int>{}));
    // A list has no indexing, which shows that the check needs only a begin and an end.
    EXPECT_TRUE(ArrayExtension::IsExists(std::list<int>{1}));
    const std::vector<int>* absent = nullptr;
    EXPECT_FALSE(ArrayExtension::IsExists(absent));
}

}  // namespace
}  // namespace foundation
