/*
 * Checks PlayLogic for four seats at one fake table: what each seat records from a trick, how its
 * list of played cards grows, and which engine card comes back. Card values are passed off as
 * engine cards by address, and ReadFake turns such an address back into a value. The table's
 * hands, values_ and hands_ describe the same cards and must change together, which Deal and Play
 * take care of through Sync.
 */
#include "bots/play_logic.h"

#include <gtest/gtest.h>

#include "bots/engine_cards.h"
#include "bots/partners_play_logic.h"
#include "bots/test_table.h"
#include "bots/weak_play_test_support.h"
#include "engine/book.h"
#include "engine/logic_container.h"

namespace bots {
namespace {

using testing::C;
using testing::FakeTable;
using testing::Hand;

// Valid only for pointers made by Sync, which really point at CardData.
engine::CardData ReadFake(const engine::Card& card) {
    return *reinterpret_cast<const engine::CardData*>(&card);
}

// Four seats' knowledge over a fake table; engine cards stand in as addresses of card values.
class PlayLogicTest : public testing::WeakPlayFixture {
protected:
    void SetUp() override {
        WeakPlayFixture::SetUp();
        // The reader is set globally, so the earlier one is kept for TearDown to put back.
        previous_ = GetCardValueReader();
        SetCardValueReader(&ReadFake);
        engine::SeatTable seats;
        // Looks the container up when called, because the first containers are built while later
        // entries are still null.
        seats.ContainerAt = [this](int i) { return containers_[i].get(); };
        for (int i = 0; i < 4; ++i) {
            // The container gets the address of hands_[i], so cards dealt after SetUp reach it
            // without rebuilding it.
            containers_[i] =
                std::make_unique<engine::LogicContainer>(i, &hands_[i], nullptr, seats);
            logic_[i] = std::make_unique<PlayLogic>(containers_[i].get(), &table_.view);
        }
    }
    void TearDown() override {
        SetCardValueReader(previous_);
        WeakPlayFixture::TearDown();
    }

    void Deal(int seat, const char* cards) {
        table_.seats[seat]->hand = Hand(cards);
        values_[seat] = table_.seats[seat]->hand;
        Sync(seat);
    }
    // Must follow every change to values_[seat]: assigning that vector can move its elements and
    // leave the old pointers in hands_ dangling.
    void Sync(int seat) {
        hands_[seat].clear();
        for (auto& v : values_[seat])
            hands_[seat].push_back(reinterpret_cast<engine::Card*>(&v));
    }
    // Plays a card the way the trick does: into the book, out of the hand.
    void Play(engine::Book& book, int seat, const engine::CardData& card) {
        book.PlayersCards[seat] = card;
        table_.Play(seat, card);
        values_[seat] = table_.seats[seat]->hand;
        Sync(seat);
    }
    void ApplyAll(const engine::Book& book) {
        for (auto& l : logic_)
            l->ApplyBook(book);
    }
    engine::LogicContainer& K(int seat) { return *containers_[seat]; }

    static std::string Text(const std::vector<engine::CardData>& cards) {
        std::string text;
        for (const auto& c : cards)
            text += c.ToString() + " ";
        return text;
    }

    FakeTable table_;
    std::array<std::vector<engine::CardData>, 4> values_;
    std::array<std::vector<engine::Card*>, 4> hands_;
    std::array<std::unique_ptr<engine::LogicContainer>, 4> containers_;
    std::array<std::unique_ptr<PlayLogic>, 4> logic_;
    CardValueReader previous_ = nullptr;
};

// Seat 1 leads H4 and seat 3 trumps with S2. Seats 0 and 2 record hearts against an opponent and
// seat 1 records it for its partner.
TEST_F(PlayLogicTest, TrumpedSuitsPerSeat) {
    engine::Book book(1);
    book.PlayersCards[1] = C("H4");
    book.PlayersCards[2] = C("H9");
    book.PlayersCards[3] = C("S2");
    book.PlayersCards[0] = C("HA");
    ApplyAll(book);
    const std::vector<engine::Suits> hearts = {engine::Suits::HEARTS};
    EXPECT_EQ(K(0).OpponentTrumpedSuits, hearts);
    EXPECT_TRUE(K(0).PartnerTrumpedSuits.empty());
    EXPECT_EQ(K(2).OpponentTrumpedSuits, hearts);
    EXPECT_TRUE(K(2).PartnerTrumpedSuits.empty());
    EXPECT_EQ(K(1).PartnerTrumpedSuits, hearts);
    EXPECT_TRUE(K(1).OpponentTrumpedSuits.empty());
    EXPECT_TRUE(K(3).PartnerTrumpedSuits.empty());  // its own spade is not counted
    EXPECT_TRUE(K(3).OpponentTrumpedSuits.empty());

    // Hearts trumped again: recorded once.
    engine::Book again(0);
    again.PlayersCards[0] = C("H5");
    again.PlayersCards[1] = C("S7");
    again.PlayersCards[2] = C("H6");
    again.PlayersCards[3] = C("H7");
    ApplyAll(again);
    EXPECT_EQ(K(0).OpponentTrumpedSuits, hearts);
    EXPECT_EQ(K(1).PartnerTrumpedSuits, hearts);
    // New for seat 3: this time the spade came from seat 1, its partner.
    EXPECT_EQ(K(3).PartnerTrumpedSuits, hearts);

    // A spade lead records nothing.
    engine::Book spades(2);
    spades.PlayersCards[2] = C("S3");
    spades.PlayersCards[3] = C("S4");
    spades.PlayersCards[0] = C("S5");
    spades.PlayersCards[1] = C("S6");
    ApplyAll(spades);
    EXPECT_EQ(K(0).OpponentTrumpedSuits, hearts);
    EXPECT_TRUE(K(2).PartnerTrumpedSuits.empty());
    // Three tricks of four different cards, spade leads included.
    EXPECT_EQ(K(0).PlayedCards.size(), 12u);
}

TEST_F(PlayLogicTest, PlayedCardsGrowDuringTheTrickWithoutRepeats) {
    Deal(0, "H2 C2");
    Deal(1, "H4 C3");
    Deal(2, "H9 C4");
    Deal(3, "HK C5");
    table_.StartTrick(1);
    engine::Book book(1);
    Play(book, 1, C("H4"));
    Play(book, 2, C("H9"));
    // East chooses third: it already knows West's and North's cards.
    engine::Card* card = logic_[3]->SelectPlayCard(book, false);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ReadFake(*card).ToString(), "HK");
    // The chosen HK is not listed yet; a seat's own card arrives with ApplyBook.
    EXPECT_EQ(Text(K(3).PlayedCards), "H4 H9 ");
    // Its hold card is the chosen card.
    ASSERT_TRUE(table_.Model(3).HoldCard);
    EXPECT_EQ(table_.Model(3).HoldCard->ToCardData().ToString(), "HK");
    Play(book, 3, C("HK"));
    engine::Card* south = logic_[0]->SelectPlayCard(book, false);
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(ReadFake(*south).ToString(), "H2");
    Play(book, 0, ReadFake(*south));
    // ApplyBook adds unknown cards in seat order, 0 to 3. Seats 1 and 2 made no choice and learn
    // all four that way, while seat 3 already has H4 and H9 and gains only H2 and HK.
    ApplyAll(book);
    // Same four cards everywhere; the order is each seat's order of learning them.
    EXPECT_EQ(Text(K(0).PlayedCards), "H4 H9 HK H2 ");
    EXPECT_EQ(Text(K(1).PlayedCards), "H2 H4 H9 HK ");
    EXPECT_EQ(Text(K(2).PlayedCards), "H2 H4 H9 HK ");
    EXPECT_EQ(Text(K(3).PlayedCards), "H4 H9 H2 HK ");
}

TEST_F(PlayLogicTest, LeaderClearsItsStaleHoldCardAndLeads) {
    Deal(0, "DA");
    Deal(1, "D2 D3");
    Deal(2, "DK");
    Deal(3, "C9");
    table_.StartTrick(1);
    // Seat 1 is the leader, so a hold card left here would be read as the led card and its legal
    // list would follow that suit. The choice has to replace it with D2, id 1.
    table_.Model(1).HoldCard = CardModel(13);  // left over from elsewhere
    engine::Book book(1);
    engine::Card* card = logic_[1]->SelectPlayCard(book, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ReadFake(*card).ToString(), "D2");
    EXPECT_EQ(table_.Model(1).HoldCard->Id, 1);
    EXPECT_TRUE(table_.Model(1).IsSpadesBroken);
}

TEST_F(PlayLogicTest, LastCard) {
    Deal(2, "S9");
    ASSERT_NE(logic_[2]->GetLastCard(), nullptr);
    EXPECT_EQ(ReadFake(*logic_[2]->GetLastCard()).ToString(), "S9");
    // Seat 3 was dealt nothing, so there is no last card to return.
    EXPECT_EQ(logic_[3]->GetLastCard(), nullptr);
}

// Seat 1 holds two playable cards, but without a reader their values cannot be read, so the result
// is nullptr.
TEST_F(PlayLogicTest, NoCardReaderMeansNoEngineCard) {
    Deal(1, "D2 D3");
    table_.StartTrick(1);
    SetCardValueReader(nullptr);
    engine::Book book(1);
    EXPECT_EQ(logic_[1]->SelectPlayCard(book, false), nullptr);
}

}  // namespace
}  // namespace bots
