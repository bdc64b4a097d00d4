/*
 * Checks the weak-play chance from its row constants through its stored steps to the rolls it
 * drives. Tests that need a known chance put the preference in place first and then call
 * Initialize, since the value in memory is not read again by itself. Seeded rolls make the
 * statistical checks repeatable.
 */
#include "bots/bad_player.h"

#include <gtest/gtest.h>

#include "bots/weak_play_test_support.h"
#include "platform/player_prefs.h"
#include "platform/random.h"

namespace bots {
namespace {

class BadPlayerTest : public testing::WeakPlayFixture {
protected:
    // With the key deleted, Initialize falls back to the row's starting chance of 10. Deleting
    // alone would leave the old chance in memory.
    static void FreshInstall() {
        platform::PlayerPrefs::DeleteKey(BadPlayer::koefKey);
        BadPlayer::Initialize();
    }
    // The fallback of -999 lies outside the row, so a key that was never written cannot pass for a
    // real chance.
    static int Stored() { return platform::PlayerPrefs::GetInt(BadPlayer::koefKey, -999); }
};

TEST_F(BadPlayerTest, Rows) {
    EXPECT_EQ(BadPlayer::DifficultyLevel(), engine::DifficultyLevel::Hard);
    const BadPlayer::BotSettings& row = BadPlayer::currentSettings();
    EXPECT_EQ(row.minValue, 0);
    EXPECT_EQ(row.maxValue, 14);
    EXPECT_EQ(row.increaseValue, 2);
    EXPECT_EQ(row.reduceValue, -5);
    EXPECT_EQ(row.startingValue, 10);
    EXPECT_EQ(BadPlayer::medium.minValue, 15);
    EXPECT_EQ(BadPlayer::medium.maxValue, 40);
    EXPECT_EQ(BadPlayer::medium.increaseValue, 5);
    EXPECT_EQ(BadPlayer::medium.reduceValue, -4);
    EXPECT_EQ(BadPlayer::medium.startingValue, 25);
}

TEST_F(BadPlayerTest, ChanceStepsAndIsStored) {
    FreshInstall();
    EXPECT_EQ(BadPlayer::Koef(), 10);
    // From 10, two rises reach 14 and the third is held there; the falls then give 9, 4 and 0,
    // where -1 is clamped and the next fall changes nothing, and a last rise gives 2.
    const struct {
        bool behind;
        int koef;
    } steps[] = {{true, 12}, {true, 14}, {true, 14}, {false, 9},
                 {false, 4}, {false, 0}, {false, 0}, {true, 2}};
    for (const auto& s : steps) {
        BadPlayer::SetBadLevel(s.behind);
        EXPECT_EQ(BadPlayer::Koef(), s.koef);
        EXPECT_EQ(Stored(), s.koef);
    }

    FreshInstall();
    // Two falls take 10 to 5 and then 0, a chance no roll can be below, so no seat or form may
    // ever match.
    BadPlayer::SetBadLevel(false);
    BadPlayer::SetBadLevel(false);
    EXPECT_EQ(BadPlayer::Koef(), 0);
    platform::Random::Seed(1);
    for (int i = 0; i < 2000; ++i) {
        BadPlayer::CheckBadGame();
        for (int seat = 0; seat < 4; ++seat) {
            for (int form = 0; form < 3; ++form) {
                ASSERT_FALSE(BadPlayer::IsBadGame(seat, static_cast<BadPlayerStates>(form)));
            }
        }
    }
}

TEST_F(BadPlayerTest, StoredChanceIsUsedUntilTheNextStep) {
    // Both directions end at 14, because 40 + 2 = 42 and 40 - 5 = 35 are each above the row's
    // maximum.
    for (bool behind : {true, false}) {
        platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 40);
        BadPlayer::Initialize();
        EXPECT_EQ(BadPlayer::Koef(), 40);
        BadPlayer::SetBadLevel(behind);
        EXPECT_EQ(BadPlayer::Koef(), 14);
    }
    // A stored number beyond the chance's 16 bits saturates instead of wrapping to a negative
    // chance, and the next step still lands inside the row.
    platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 100000);
    BadPlayer::Initialize();
    EXPECT_EQ(BadPlayer::Koef(), 32767);
    BadPlayer::SetBadLevel(true);
    EXPECT_EQ(BadPlayer::Koef(), 14);
    // A restart goes back to the start and writes it.
    BadPlayer::ChangeDifficulty();
    EXPECT_EQ(BadPlayer::Koef(), 10);
    EXPECT_EQ(Stored(), 10);
    // The key is kept as an integer.
    platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 7);
    BadPlayer::Initialize();
    EXPECT_EQ(BadPlayer::Koef(), 7);
}

TEST_F(BadPlayerTest, RollsNeverDrawTheHumanAndLastOneTrick) {
    platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 14);
    BadPlayer::Initialize();
    platform::Random::Seed(99);
    int procs = 0;
    int drawn[4][3] = {};
    // At 14 chances in 101, this many rolls should give about 14000 successes, or roughly 1556 for
    // each of the nine seat and form pairs, well clear of the 1000 required below.
    const int rolls = 101000;
    for (int i = 0; i < rolls; ++i) {
        BadPlayer::CheckBadGame();
        int hits = 0;
        for (int seat = 0; seat < 4; ++seat) {
            for (int form = 0; form < 3; ++form) {
                if (BadPlayer::IsBadGame(seat, static_cast<BadPlayerStates>(form))) {
                    ++hits;
                    ++drawn[seat][form];
                }
            }
        }
        ASSERT_LE(hits, 1);  // at most one seat and one form per trick
        procs += hits;
    }
    // 14 chances in 101.
    EXPECT_NEAR(static_cast<double>(procs) / rolls, 14.0 / 101.0, 0.01);
    for (int form = 0; form < 3; ++form)
        EXPECT_EQ(drawn[0][form], 0);
    for (int seat = 1; seat < 4; ++seat) {
        for (int form = 0; form < 3; ++form)
            EXPECT_GT(drawn[seat][form], 1000);
    }
}

}  // namespace
}  // namespace bots
