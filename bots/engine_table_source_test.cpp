#include "bots/engine_table_source.h"

#include <gtest/gtest.h>

#include "bots/engine_cards.h"
#include "bots/logic_container_seat.h"
#include "bots/play_logic.h"
#include "bots/spades_model.h"
#include "bots/test_table.h"
#include "bots/weak_play_test_support.h"
#include "engine/book.h"
#include "engine/logic_container.h"

namespace bots {
namespace {

using testing::C;
using testing::Hand;

engine::CardData ReadFake(const engine::Card& card) {
    return *reinterpret_cast<const engine::CardData*>(&card);
}
engine::Card* Fake(engine::CardData& value) {
    return reinterpret_cast<engine::Card*>(&value);
}

// The seat views and the table view wired the way the game facade wires them: seat models over
// the seats' knowledge, the table over the facade's lists, the leader mark set by the trick
// record's listener.
class EngineWiringTest : public testing::WeakPlayFixture {
protected:
    void SetUp() override {
        WeakPlayFixture::SetUp();
        previous_ = GetCardValueReader();
        SetCardValueReader(&ReadFake);
        engine::SeatTable seats;
        seats.ContainerAt = [this](int i) { return containers_[i].get(); };
        for (int i = 0; i < 4; ++i) {
            containers_[i] =
                std::make_unique<engine::LogicContainer>(i, &hands_[i], nullptr, seats);
            owned_[i] = std::make_unique<PlayerModel>(
                std::make_unique<LogicContainerSeat>(containers_[i].get()));
            models_.push_back(owned_[i].get());
            logic_[i] = std::make_unique<PlayLogic>(containers_[i].get(), &view_);
        }
    }
    void TearDown() override {
        SetCardValueReader(previous_);
        WeakPlayFixture::TearDown();
    }

    void Deal(int seat, const char* cards) {
        values_[seat] = Hand(cards);
        hands_[seat].clear();
        for (auto& v : values_[seat])
            hands_[seat].push_back(Fake(v));
    }
    // What the trick does with a card: out of the hand, into the book and the current cards.
    void Play(engine::Book& book, int seat, engine::Card* card) {
        auto& hand = hands_[seat];
        hand.erase(std::find(hand.begin(), hand.end(), card));
        book.PlayersCards[seat] = ReadFake(*card);
        current_.push_back(card);
    }

    std::array<std::vector<engine::CardData>, 4> values_;
    std::array<std::vector<engine::Card*>, 4> hands_;
    std::array<std::unique_ptr<engine::LogicContainer>, 4> containers_;
    std::array<std::unique_ptr<PlayerModel>, 4> owned_;
    std::vector<PlayerModel*> models_;
    std::vector<engine::Card*> current_;
    EngineTableSource source_{&models_, &current_};
    SpadesModel view_{&source_};
    std::array<std::unique_ptr<PlayLogic>, 4> logic_;
    CardValueReader previous_ = nullptr;
};

TEST_F(EngineWiringTest, SeatsReadTheirKnowledgeAndTheTrickIsPlayedThrough) {
    Deal(0, "HA H2 C7");
    Deal(1, "H4 D2 S3");
    Deal(2, "H9 HQ D5");
    Deal(3, "HK S2 C3");
    containers_[2]->PlayerBid = 4;
    EXPECT_EQ(models_[2]->SeatId, 2);
    EXPECT_EQ(models_[2]->Bid(), 4);
    EXPECT_EQ(models_[1]->Cards().size(), 3u);
    EXPECT_EQ(view_.playedCards().size(), 12u);

    // The trick's book marks West as leader on the table view.
    engine::Book book(1, [this](int leader) { view_.SetLeader(leader); });
    EXPECT_EQ(view_.GetLeader(), models_[1]);
    for (int k = 0; k < 4; ++k) {
        const int seat = (1 + k) % 4;
        engine::Card* card = logic_[seat]->SelectPlayCard(book, false);
        ASSERT_NE(card, nullptr) << seat;
        // The engine card comes out of the seat's own hand.
        EXPECT_NE(std::find(hands_[seat].begin(), hands_[seat].end(), card), hands_[seat].end());
        Play(book, seat, card);
    }
    // West (nil) sheds its lowest plain card; North (bid 4) wins with its diamond; East (nil) is
    // void and sheds its lowest plain card; South (nil) leaves its winning partner the trick.
    EXPECT_EQ(book.PlayersCards[1]->ToString(), "D2");
    EXPECT_EQ(book.PlayersCards[2]->ToString(), "D5");
    EXPECT_EQ(book.PlayersCards[3]->ToString(), "C3");
    EXPECT_EQ(book.PlayersCards[0]->ToString(), "H2");
    EXPECT_EQ(models_[0]->HoldCard->ToCardData().ToString(), "H2");
    EXPECT_EQ(view_.GetHandCards().size(), 4u);
    EXPECT_EQ(view_.GetStarterCard()->ToCardData().ToString(), "D2");
}

}  // namespace
}  // namespace bots
