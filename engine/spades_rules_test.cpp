#include "engine/spades_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// "S2 HA" -> cards.
std::vector<CardData> Cards(const std::string& text) {
    std::vector<CardData> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        Suits suit = text[i] == 'D'   ? Suits::DIAMONDS
                     : text[i] == 'C' ? Suits::CLUBS
                     : text[i] == 'H' ? Suits::HEARTS
                                      : Suits::SPADES;
        ++i;
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string r = text.substr(i, end - i);
        int rank = r == "J" ? 11 : r == "Q" ? 12 : r == "K" ? 13 : r == "A" ? 14 : std::stoi(r);
        out.emplace_back(suit, static_cast<Ranks>(rank));
        i = end;
    }
    return out;
}

std::string Text(const std::vector<CardData>& cards) {
    std::string s;
    for (const auto& c : cards)
        s += (s.empty() ? "" : " ") + c.ToString();
    return s;
}

TEST(LegalCards, FollowsTheRuleOfTheTable) {
    struct Case {
        const char* hand;
        const char* trick;
        bool broken;
        const char* legal;
    };
    const Case cases[] = {
        // Following: the led suit when held, whatever else the trick holds.
        {"D3 H2 HA S5", "H9", false, "H2 HA"},
        {"D3 H2 HA S5", "HK S2", false, "H2 HA"},
        // The led suit is the leader's, not a later trump's.
        {"D3 C4 S5", "C9 SA", false, "C4"},
        // Void in the led suit: the whole hand, spades included.
        {"D3 C4 S5", "H9", false, "D3 C4 S5"},
        // Spades led: follow spades.
        {"D3 S5 SK", "S2", true, "S5 SK"},
        // Leading before spades are broken: no spade.
        {"D3 H2 S5 SA", "", false, "D3 H2"},
        // Leading with only spades before they are broken: all spades.
        {"S5 S9 SA", "", false, "S5 S9 SA"},
        // Leading once spades are broken: the whole hand.
        {"D3 H2 S5", "", true, "D3 H2 S5"},
        {"", "", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(LegalCards(Cards(c.hand), Cards(c.trick), c.broken)), c.legal)
            << "hand " << c.hand << " trick " << c.trick << " broken " << c.broken;
    }
}

TEST(LegalCards, IndexesAreInHandOrder) {
    EXPECT_EQ(LegalCardIndexes(Cards("D3 H2 C4 HA"), Cards("H5"), false), (std::vector<int>{1, 3}));
}

std::array<std::optional<CardData>, 4> Trick(const std::array<const char*, 4>& seats) {
    std::array<std::optional<CardData>, 4> out;
    for (int i = 0; i < 4; ++i) {
        if (std::string(seats[i]).empty()) continue;
        out[i] = Cards(seats[i]).front();
    }
    return out;
}

TEST(TrickWinner, HighestSpadeElseHighestOfTheLedSuit) {
    struct Case {
        std::array<const char*, 4> cards;  // South, West, North, East
        int leader;
        int winner;  // -1: none yet
    };
    const Case cases[] = {
        {{"H9", "HK", "H2", "H10"}, 0, 1},
        // A higher card of another suit never wins.
        {{"H9", "DA", "CA", "H2"}, 0, 0},
        {{"C2", "DA", "C3", "DK"}, 1, 1},
        // Any spade beats the led suit; the highest spade wins.
        {{"HA", "S2", "HK", "S3"}, 0, 3},
        {{"S4", "HA", "SQ", "S10"}, 1, 2},
        // Partly played trick: the winner so far.
        {{"", "D5", "D9", ""}, 1, 2},
        {{"", "D5", "S2", ""}, 1, 2},
        // The leader has not played yet.
        {{"SA", "", "", ""}, 1, -1},
    };
    for (const auto& c : cases) {
        const auto w = TryGetWinnerSeat(Trick(c.cards), c.leader);
        EXPECT_EQ(w ? *w : -1, c.winner)
            << c.cards[0] << " " << c.cards[1] << " " << c.cards[2] << " " << c.cards[3];
    }
}

TEST(TrickWinner, BookUsesItsLeader) {
    Book book(2);
    book.PlayersCards[2] = CardData(Suits::CLUBS, Ranks::FIVE);
    book.PlayersCards[3] = CardData(Suits::CLUBS, Ranks::ACE);
    book.PlayersCards[0] = CardData(Suits::HEARTS, Ranks::ACE);
    EXPECT_EQ(TryGetWinnerSeat(book), 3);
}

TEST(TrickWinner, HighestSpade) {
    const auto trick = Trick({"S9", "HA", "", ""});
    EXPECT_TRUE(IsCardHighestSpadeInTrick(Cards("SJ").front(), trick));
    EXPECT_FALSE(IsCardHighestSpadeInTrick(Cards("S3").front(), trick));
    EXPECT_FALSE(IsCardHighestSpadeInTrick(Cards("HK").front(), trick));
    EXPECT_TRUE(IsCardHighestSpadeInTrick(Cards("S2").front(), Trick({"HA", "", "", ""})));
}

TEST(BookLeader, SettingTheLeaderTellsTheBooksOwnListener) {
    std::vector<int> seen;
    Book book(3, [&](int leader) { seen.push_back(leader); });
    book.SetLeader(1);
    Book quiet(2);
    quiet.SetLeader(0);
    EXPECT_EQ(seen, (std::vector<int>{3, 1}));
    EXPECT_EQ(book.Leader(), 1);
    EXPECT_EQ(book.Winner, 0);
}

}  // namespace
}  // namespace engine
