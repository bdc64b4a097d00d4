/*
 * Checks the chooser in two ways. Small hand-made positions pin down single rules: Check fixes the
 * weak-play draw, Choose rebuilds the table, and the chosen card is compared by its text. A long
 * run of seeded random deals then plays whole hands and asks the engine's own rules whether each
 * choice was legal. The weak-play draw is shared static state, so it has to be set before a choice
 * is made.
 */
#include "bots/play_card_analyzer_new.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "bots/test_table.h"
#include "bots/weak_play_test_support.h"
#include "engine/spades_rules.h"
#include "platform/random.h"

namespace bots {
namespace {

using testing::C;
using testing::FakeTable;
using testing::Hand;

// One table just before a choice. Hands, bids and plays go by seat index, and a hand also lists
// the cards its seat has already put into the trick, since replaying the plays takes them out. The
// order of cards in a hand matters, because equal ranks can be settled by it.
struct Position {
    const char* name;
    std::array<const char*, 4> hands;
    std::array<int, 4> bids;
    int leader;
    std::vector<std::pair<int, const char*>> plays;  // before the chooser's turn
    bool spadesBroken;
    const char* expected;
    // The seat and form that the weak-play roll draws; without it the roll fails for this
    // position.
    std::optional<std::pair<int, BadPlayerStates>> weak = std::nullopt;
};

class ChooserTest : public testing::WeakPlayFixture {
protected:
    std::string Choose(const Position& p) {
        FakeTable t;
        for (int i = 0; i < 4; ++i) {
            t.seats[i]->hand = Hand(p.hands[i]);
            t.seats[i]->bid = p.bids[i];
        }
        t.StartTrick(p.leader);
        for (const auto& [seat, card] : p.plays)
            t.Play(seat, C(card));
        // The chooser sits right after the last play: leader 3 with two cards down gives (3 + 2) %
        // 4 = seat 1. With no plays it is the leader itself, and SelectCard is told that it leads.
        const int seat = (p.leader + static_cast<int>(p.plays.size())) % 4;
        PlayerModel& model = t.Model(seat);
        // The legal cards depend on this flag, so it is set before the choice.
        model.IsSpadesBroken = p.spadesBroken;
        const std::optional<CardModel> card =
            PlayCardAnalyzerNew::SelectCard(model, t.view, p.plays.empty());
        return card ? card->ToCardData().ToString() : "none";
    }

    void Check(const std::vector<Position>& positions) {
        for (const Position& p : positions) {
            // Every position sets the draw afresh, so a weak row cannot leak into the plain row
            // after it.
            if (p.weak) {
                DrawWeakPlay(p.weak->first, p.weak->second);
            } else {
                NoWeakPlay();
            }
            EXPECT_EQ(Choose(p), p.expected) << p.name;
        }
    }
};

constexpr std::array<int, 4> kBids = {3, 3, 3, 3};

TEST_F(ChooserTest, LeadRules) {
    // Most rows differ from a neighbour in one fact. The king of hearts is passed over because
    // seat 0 still holds the ace. With spades broken, the nil seat leads D4 although S2 ranks
    // lower. Seat 3 leads C5 when its partner, seat 1, has spades but no clubs; take the spades
    // away and it leads H4 towards the partner's queen of hearts instead. Where the partner holds
    // HQ and CQ, the clubs come first in the leader's hand and C5 is led.
    Check({
        {"1 nil leads its lowest",
         {"DA", "D4 C2 H9 S3", "CA", "HA"},
         {3, 0, 3, 3},
         1,
         {},
         false,
         "C2"},
        {"1 equal ranks: hand order",
         {"DA", "D2 C2 H9", "CA", "HA"},
         {3, 0, 3, 3},
         1,
         {},
         false,
         "D2"},
        {"1 nil keeps its low spade",
         {"DA", "D4 C5 S2", "CA", "HA"},
         {3, 0, 3, 3},
         1,
         {},
         true,
         "D4"},
        {"2 sure winner, never the top spade",
         {"CA C2", "H5 HA CK SA", "H2 D2", "SK D3"},
         kBids,
         1,
         {},
         true,
         "HA"},
        {"2 equal sure winners: clubs first",
         {"C2 H2", "H5 HA CA CK", "SK", "D2"},
         kBids,
         1,
         {},
         false,
         "CA"},
        {"2 a king is no sure winner while the ace is out",
         {"HA D9", "HK H5 C7", "C2 D3", "CK D4"},
         kBids,
         1,
         {},
         false,
         "C7"},
        {"3 one suit", {"HA", "H4 H9 HQ", "HK C2", "S2"}, kBids, 1, {}, false, "H4"},
        {"3 only spades before they are broken",
         {"SA", "S3 S8", "H2", "D2"},
         kBids,
         1,
         {},
         false,
         "S3"},
        {"5 lead the suit the partner can trump",
         {"CA CK HA", "H2 H3 S4 S5", "HK D2", "C5 C9 H4 H8"},
         kBids,
         3,
         {},
         false,
         "C5"},
        {"5 partner holds only spades",
         {"CA HA", "S4 S5 S6", "D2", "C5 H4"},
         kBids,
         3,
         {},
         false,
         "H4"},
        {"6 low into the partner's top card",
         {"CA HA", "DA D2 H2 C2", "DK", "C5 C9 D3 D7 H4"},
         kBids,
         3,
         {},
         false,
         "D3"},
        {"6 low into the partner's best card",
         {"CA HA DA", "HQ C3 D2", "DK", "C5 C9 D3 D7 H4"},
         kBids,
         3,
         {},
         false,
         "H4"},
        {"6 a partner without spades trumps nothing: its best card",
         {"CA HA", "H2 H3 D4", "CK HK", "C5 C9 H4 H8"},
         kBids,
         3,
         {},
         false,
         "H4"},
        {"6 the partner's equal best cards: hand order",
         {"CA HA", "HQ CQ", "CK HK", "C5 C9 H4 H8"},
         kBids,
         3,
         {},
         false,
         "C5"},
        {"6 nothing of the partner's: first suit",
         {"CA HA", "D5 D6", "DA", "C5 H4"},
         kBids,
         3,
         {},
         false,
         "C5"},
    });
}

TEST_F(ChooserTest, FollowRules) {
    // Winning in a plain suit takes the highest card, while trumping takes the cheapest one that
    // wins. Over S7, a seat with S5 and S9 plays S9; over S10 neither wins, so both spades are
    // kept and C3 goes. The partner rows turn on its bid: the ace of hearts of a partner that bid
    // 3 is left to win with H5 underneath, but the king of a nil partner is covered by HA.
    Check({
        {"6 win with the highest of the suit",
         {"HA HQ H4 C2", "H2", "H3", "H10 D2"},
         kBids,
         3,
         {{3, "H10"}},
         false,
         "HA"},
        {"7 a spade is high: lowest of the suit",
         {"HA HQ H4", "C3", "H3 D5", "S2 C2"},
         kBids,
         2,
         {{2, "H3"}, {3, "S2"}},
         false,
         "H4"},
        {"5 void: lowest spade over a heart",
         {"D2", "HK D3", "S5 S9 C3", "D4"},
         kBids,
         1,
         {{1, "HK"}},
         false,
         "S5"},
        {"5 void: cheapest spade over a spade",
         {"S7 D2", "S5 S9 C3", "D3", "H2 D4"},
         kBids,
         3,
         {{3, "H2"}, {0, "S7"}},
         false,
         "S9"},
        {"5 void: cannot overtrump, lowest plain",
         {"S10 D2", "S5 S9 C3", "D3", "H2 D4"},
         kBids,
         3,
         {{3, "H2"}, {0, "S10"}},
         false,
         "C3"},
        {"2 partner (bid 3) wins: lowest of the suit",
         {"HA D2", "H3 D3", "H5 HQ C2", "D4"},
         kBids,
         0,
         {{0, "HA"}, {1, "H3"}},
         false,
         "H5"},
        {"2 partner wins, void: lowest outside spades",
         {"HA D2", "H3 D3", "C4 D9 S2", "D4"},
         kBids,
         0,
         {{0, "HA"}, {1, "H3"}},
         false,
         "C4"},
        {"2 a nil partner is overtaken",
         {"HK D2", "H3 D3", "HA H5", "D4"},
         {0, 3, 3, 3},
         0,
         {{0, "HK"}, {1, "H3"}},
         false,
         "HA"},
        {"4 nil follower ducks",
         {"D2", "HK D3", "HA H5", "D4"},
         {3, 3, 0, 3},
         1,
         {{1, "HK"}},
         false,
         "H5"},
        {"4 nil follower void: lowest plain",
         {"D2", "HK D3", "SA C7 D8", "D4"},
         {3, 3, 0, 3},
         1,
         {{1, "HK"}},
         false,
         "C7"},
        {"5 spade led: cheapest winning spade",
         {"D2", "S7 D3", "S5 S9 SK", "D4"},
         kBids,
         1,
         {{1, "S7"}},
         false,
         "S9"},
        {"5 spade led: cannot win, lowest spade",
         {"D2", "S7 D3", "S2 S5", "D4"},
         kBids,
         1,
         {{1, "S7"}},
         false,
         "S2"},
        {"5 spade led, void: lowest plain",
         {"D2", "S7 D3", "H4 C3", "D4"},
         kBids,
         1,
         {{1, "S7"}},
         false,
         "C3"},
    });
}

TEST_F(ChooserTest, MirrorOfTheRankWeakPlay) {
    // Seat 1 cannot beat the ace, so its plain choice is H3. That is the first of its four hearts,
    // and the mirror takes the first card from the end, HK.
    const Position followLow = {"follows low",
                                {"H2 D2", "H3 H7 HJ HK", "D3", "HA D4"},
                                kBids,
                                3,
                                {{3, "HA"}, {0, "H2"}},
                                false,
                                "H3"};
    // Seat 1, the partner, has no clubs but holds a spade, so C4 is the plain lead. It is the only
    // club and thus in first place, which mirrors to the last legal card.
    const Position lead = {"leads after spades are broken",
                           {"DA CA SA", "D2 H2 S3", "H5", "D5 D9 C4 S2 SQ"},
                           kBids,
                           3,
                           {},
                           true,
                           "C4"};
    Position followMirrored = followLow;
    followMirrored.weak = std::make_pair(1, BadPlayerStates::Rank);
    followMirrored.expected = "HK";
    Position leadMirrored = lead;
    leadMirrored.weak = std::make_pair(3, BadPlayerStates::Rank);
    leadMirrored.expected = "SQ";  // the last card of the hand
    Position leadUnbroken = leadMirrored;
    leadUnbroken.spadesBroken = false;
    leadUnbroken.expected = "C4";  // the legal list is D5 D9 C4: the mirror of C4 is itself
    // The roll drew seat 1 while seat 3 leads, so the choice stays as it was.
    Position otherSeatDrawn = leadMirrored;
    otherSeatDrawn.weak = std::make_pair(1, BadPlayerStates::Rank);
    otherSeatDrawn.expected = "C4";
    // The right seat but another form: LeadSuit leaves a follow alone.
    Position otherFormDrawn = followMirrored;
    otherFormDrawn.weak = std::make_pair(1, BadPlayerStates::LeadSuit);
    otherFormDrawn.expected = "H3";
    // The human's partner never plays a mirrored card.
    const Position north = {"north is never mirrored",
                            {"D2 H2 S3", "DA CA SA", "D5 D9 C4 S2 SQ", "H5"},
                            kBids,
                            2,
                            {},
                            true,
                            "C4",
                            std::make_pair(2, BadPlayerStates::Rank)};
    Check({followLow, lead, followMirrored, leadMirrored, leadUnbroken, otherSeatDrawn,
           otherFormDrawn, north});

    // In card numbers these are the four, eight, queen and king of hearts.
    const CardModelList hearts = {CardModel(29), CardModel(33), CardModel(37), CardModel(38)};
    EXPECT_EQ(PlayCardAnalyzerNew::SelectReverseCard(CardModel(29), hearts).Id, 38);  // 3 -> K
    // Number 36 is the jack of hearts; a card that is not in the list comes back unchanged.
    EXPECT_EQ(PlayCardAnalyzerNew::SelectReverseCard(CardModel(36), hearts).Id, 36);  // not there
    // Over a whole hand: the jack is third of the hearts, so the answer is second from the end.
    const CardModelList hand = {CardModel(2), CardModel(29), CardModel(33), CardModel(36)};
    // The jack has place 3 among hearts 29, 33 and 36, and index 4 - 3 = 1 of the whole list holds
    // 29.
    EXPECT_EQ(PlayCardAnalyzerNew::SelectReverseCard(CardModel(36), hand).Id, 29);
}

TEST_F(ChooserTest, WeakLeads) {
    const auto leadSuit = [](int seat) { return std::make_pair(seat, BadPlayerStates::LeadSuit); };
    const auto followSuit = [](int seat) {
        return std::make_pair(seat, BadPlayerStates::FollowSuit);
    };
    // LeadSuit replaces a sure winner: HA gives way to C4, the lowest card of the other plain
    // suits. FollowSuit replaces a lead meant for the partner with the lowest card outside that
    // suit, so C4 becomes D5 and, against the partner's ace of diamonds, D3 becomes H4. Both forms
    // also bend the lead of seat 2, which the mirror spares.
    Check({
        {"sure winner", {"H2 C5", "HA H5 C4 D7", "CA", "DA"}, kBids, 1, {}, false, "HA"},
        {"LeadSuit: lowest of the other plain suits",
         {"H2 C5", "HA H5 C4 D7", "CA", "DA"},
         kBids,
         1,
         {},
         false,
         "C4",
         leadSuit(1)},
        {"LeadSuit: north makes it too",
         {"CA", "H2 C5", "HA H5 C4 D7", "DA"},
         kBids,
         2,
         {},
         false,
         "C4",
         leadSuit(2)},
        {"LeadSuit: two suits with spades never bend",
         {"H2 C5", "HA H5 S4", "CA", "DA"},
         kBids,
         1,
         {},
         true,
         "HA",
         leadSuit(1)},
        {"LeadSuit does not act without a sure winner",
         {"DA CA HA", "D2 H2 S3", "H5", "D5 D9 C4 H6"},
         kBids,
         3,
         {},
         false,
         "C4",
         leadSuit(3)},
        {"FollowSuit: away from the partner's void",
         {"DA CA HA", "D2 H2 S3", "H5", "D5 D9 C4 H6"},
         kBids,
         3,
         {},
         false,
         "D5",
         followSuit(3)},
        {"FollowSuit: north makes it too",
         {"D2 H2 S3", "DA CA HA", "D5 D9 C4 H6", "H5"},
         kBids,
         2,
         {},
         false,
         "D5",
         followSuit(2)},
        {"FollowSuit: away from the partner's strength",
         {"CA HA", "DA D2 H2 C2", "DK", "C5 C9 D3 D7 H4"},
         kBids,
         3,
         {},
         false,
         "H4",
         followSuit(3)},
        {"FollowSuit does not bend a follow",
         {"H10 D2", "HA HQ H4 C2", "H3", "H2"},
         kBids,
         0,
         {{0, "H10"}},
         false,
         "HA",
         followSuit(1)},
    });
}

// Over many random deals played out trick by trick, every seat's choice (weak play included)
// is legal under the table's rule: follow the led suit when held; a leader keeps spades back
// until they are broken unless it holds nothing else.
TEST_F(ChooserTest, ChoicesAreAlwaysLegal) {
    platform::PlayerPrefs::SetInt(BadPlayer::koefKey, 60);
    // Initialize reads the chance from the store, so the value has to be written first.
    BadPlayer::Initialize();
    // A fixed seed repeats the same deals and bids on each run, so a reported deal number can be
    // found again.
    platform::Random::Seed(20261226);
    int choices = 0;
    for (int deal = 0; deal < 1500; ++deal) {
        std::vector<engine::CardData> deck;
        // Four suits of thirteen ranks, two to ace, make the 52 cards.
        for (int s = 1; s <= 4; ++s) {
            for (int r = 2; r <= 14; ++r) {
                deck.emplace_back(static_cast<engine::Suits>(s), static_cast<engine::Ranks>(r));
            }
        }
        platform::Random::Shuffle(deck);
        FakeTable t;
        for (int i = 0; i < 4; ++i) {
            // Each seat takes its own slice of thirteen; seat 2 gets the cards at 26 to 38.
            t.seats[i]->hand.assign(deck.begin() + 13 * i, deck.begin() + 13 * (i + 1));
            std::sort(t.seats[i]->hand.begin(), t.seats[i]->hand.end(),
                      [](const auto& a, const auto& b) { return engine::CompareCards(a, b) < 0; });
            // The range starts at 0 so that nil seats, with their own lead and follow rules, turn
            // up as well.
            t.seats[i]->bid = platform::Random::Range(0, 5);
        }
        bool broken = false;
        int leader = platform::Random::Range(0, 4);
        for (int trick = 0; trick < 13; ++trick) {
            // One roll per trick, made before the first choice, so all four seats read the same
            // draw.
            BadPlayer::CheckBadGame();
            t.StartTrick(leader);
            // The book runs beside the fake table's trick because the engine names the winner from
            // a book.
            engine::Book book(leader);
            for (int k = 0; k < 4; ++k) {
                const int seat = (leader + k) % 4;
                PlayerModel& model = t.Model(seat);
                // Refreshed for each seat, since a spade played earlier in this same trick already
                // counts.
                model.IsSpadesBroken = broken;
                const std::optional<CardModel> chosen =
                    PlayCardAnalyzerNew::SelectCard(model, t.view, k == 0);
                ASSERT_TRUE(chosen);
                const engine::CardData card = chosen->ToCardData();
                // The legal cards are worked out by the engine from the hand and the trick, not
                // taken from the model's own list, so an error in that list would show.
                const std::vector<engine::CardData> legal =
                    engine::LegalCards(t.seats[seat]->hand, t.trick, broken);
                const bool isLegal = std::any_of(legal.begin(), legal.end(), [&](const auto& c) {
                    return engine::SameCard(c, card);
                });
                // An assertion rather than an expectation: the chosen card is played next, and the
                // rest of the deal would mean nothing after an illegal one.
                ASSERT_TRUE(isLegal) << "deal " << deal << " trick " << trick << " seat " << seat
                                     << " played " << card.ToString();
                ++choices;
                t.Play(seat, card);
                book.PlayersCards[seat] = card;
                // Any spade breaks the suit, whether it was led, used to trump or thrown off.
                if (card.Suit == engine::Suits::SPADES) broken = true;
            }
            // All four cards are recorded by now, so there is a winner to read, and it leads the
            // next trick.
            leader = *engine::TryGetWinnerSeat(book);
        }
        // Thirteen tricks must use up each hand; a card left over would mean that a play did not
        // leave it.
        for (const auto* seat : t.seats)
            ASSERT_TRUE(seat->hand.empty());
    }
    // 1500 deals of 52 choices make 78000, which proves that the loops ran in full.
    EXPECT_EQ(choices, 1500 * 52);
}

// No cards are dealt here, so even the leader has nothing to choose from and the result is empty.
TEST_F(ChooserTest, EmptyHandGivesNoCard) {
    FakeTable t;
    t.StartTrick(1);
    EXPECT_FALSE(PlayCardAnalyzerNew::SelectCard(t.Model(1), t.view, true));
}

}  // namespace
}  // namespace bots
