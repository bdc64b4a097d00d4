/*
 * Plays complete deals and hand changes on a real deck with four seats, stepping the engine frame
 * by frame. The fixture builds the table, ShuffledPairs supplies the cards, RunToEnd drives a
 * routine to its end, and ExpectDealtHands checks the state that a deal and a hand change must
 * both leave behind. Tests of ChangeHands deal first, because it revalues cards that are already
 * in the hands.
 */
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/card.h"
#include "engine/deck.h"
#include "engine/hand.h"
#include "engine/player.h"
#include "engine/testing_data_folder.h"
#include "foundation/sound_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/routine.h"
#include "platform/ui/image.h"

namespace engine {
namespace {

// A seat whose choices are never asked for here.
class QuietSeat : public Player {
public:
    // These overrides end at once and leave their callbacks uncalled, so code waiting for a bid or
    // a card would get no answer from this seat.
    platform::Routine DisableNotLegalCards() override { co_return; }
    platform::Routine SelectPlayCard(const Book*, bool, CardCallback) override { co_return; }
    platform::Routine SelectBidSize(BidCallback) override { co_return; }
    platform::Routine SelectBidType(BidTypeCallback) override { co_return; }
};

// Builds a fresh table for each test, with South at index 0 as the one human hand and West, North
// and East after it. Tests rely on this order when they read seats_[0] as the player and seats_[1]
// as a bot.
class DeckDealingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is shared between tests, so it is emptied before the table is built as well
        // as in TearDown.
        platform::Engine::Instance().Reset();
        // A fixed seed gives the same shuffles on each run, so a failure can be repeated.
        platform::Random::Seed(11);
        platform::GameObject* deckObject = platform::GameObject::Create("Deck", nullptr, true);
        deck_ = deckObject->AddComponent<Deck>();
        for (int i = 0; i < 52; ++i)
            Card::CreateTemplate(deckObject);
        const PlayerPosition positions[] = {PlayerPosition::South, PlayerPosition::West,
                                            PlayerPosition::North, PlayerPosition::East};
        for (int i = 0; i < 4; ++i) {
            platform::GameObject* seatObject =
                platform::GameObject::Create(PositionName(positions[i]), nullptr, true);
            platform::GameObject* handObject =
                platform::GameObject::Create("Hand", seatObject, true);
            handObject->rectTransform()->SetSizeDelta(glm::vec2(700.0f, 200.0f));
            Hand* hand = handObject->AddComponent<Hand>();
            hand->isHuman = i == 0;
            QuietSeat* seat = seatObject->AddComponent<QuietSeat>();
            seat->position = positions[i];
            seat->hand = hand;
            hand->Init(deck_->CardSize);
            seats_[i] = seat;
        }
        deck_->players = seats_;
        // Runs last, when the 52 card templates hang under the deck and the seats are assigned.
        deck_->Create();
    }
    void TearDown() override { platform::Engine::Instance().Reset(); }

    // The hand routine's normal deal.
    std::vector<std::pair<Player*, std::vector<Card*>>> ShuffledPairs() {
        // Takes 13 cards in a row for each seat, in no sorted order, which leaves the sorting to
        // DealCards. Four times 13 uses up all 52 cards, so the deck is empty afterwards.
        deck_->Show();
        deck_->Shuffle();
        std::vector<std::pair<Player*, std::vector<Card*>>> pairs;
        for (Player* seat : seats_) {
            std::vector<Card*> cards;
            for (int k = 0; k < 13; ++k)
                cards.push_back(deck_->PopCard());
            pairs.emplace_back(seat, std::move(cards));
        }
        return pairs;
    }
    // Runs `routine` on the deck until it ends; false when it never does.
    bool RunToEnd(platform::Routine routine, int maxFrames = 2000) {
        // The frame limit turns a routine that hangs into a failed assertion instead of an endless
        // test. A routine that ends on the very last frame still counts as finished.
        platform::RoutineHandle handle = deck_->StartCoroutine(std::move(routine));
        for (int i = 0; i < maxFrames && handle.IsRunning(); ++i)
            platform::Engine::Instance().RunFrame();
        return !handle.IsRunning();
    }
    void ExpectDealtHands() {
        std::set<std::string> values;
        for (Player* seat : seats_) {
            const std::vector<Card*>& cards = seat->Hand()->Cards;
            // The sizes are asserted because the loop below indexes both lists with the same `i`.
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(cards.size(), 13u) << PositionName(seat->Position());
            ASSERT_EQ(seat->GetData().CardsData.size(), 13u);
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (i > 0) {
                    // Strictly ascending order, so two equal cards side by side fail as well.
                    EXPECT_LT(cards[i - 1]->CompareTo(cards[i]), 0);
                }
                // Compared place by place: data stored before the hand was sorted would fail here
                // even with the right 13 cards.
                EXPECT_TRUE(SameCard(seat->GetData().CardsData[i], cards[i]->GetData()));
                EXPECT_EQ(cards[i]->gameObject()->parent(), seat->Hand()->gameObject());
                values.insert(cards[i]->GetData().ToString());
            }
        }
        // Four hands of 13 give 52 different values only if no card occurs twice across the table.
        EXPECT_EQ(values.size(), 52u);
    }

    Deck* deck_ = nullptr;
    std::array<Player*, 4> seats_{};
    TestingDataFolder folder_;
};

TEST_F(DeckDealingTest, AnimatedDealEndsWithThirteenSortedCardsPerSeat) {
    ASSERT_TRUE(RunToEnd(deck_->DealCards(ShuffledPairs(), true, true)));
    // The player's last cards finish turning face up after the deal itself.
    for (int i = 0; i < 60; ++i)
        platform::Engine::Instance().RunFrame();
    EXPECT_EQ(deck_->Size(), 0);
    ExpectDealtHands();
    // The bots' cards travel and stay face down; the player's show their faces.
    for (Card* c : seats_[1]->Hand()->Cards)
        EXPECT_FALSE(c->frontImg->gameObject()->activeSelf());
    // The lowest card lands last, as the deal ends; the hand routine shows it after the deal.
    const std::vector<Card*>& mine = seats_[0]->Hand()->Cards;
    for (std::size_t i = 1; i < mine.size(); ++i)
        EXPECT_TRUE(mine[i]->frontImg->gameObject()->activeSelf()) << i;
}

// The deck names its sounds by event and they reach the sound manager with nothing wired in
// between, so no sound can be lost to a missing or misspelt link.
TEST_F(DeckDealingTest, DealAndHandChangeSoundsReachTheSoundManager) {
    using SE = foundation::SoundManager::SoundEvent;
    // The record is cleared before each half, so the sounds counted afterwards come from the
    // action just run and not from setup or the earlier deal.
    foundation::SoundManager::ClearPlayed();
    ASSERT_TRUE(RunToEnd(deck_->DealCards(ShuffledPairs(), true, true)));
    EXPECT_GT(foundation::SoundManager::PlayedCount(SE::DealCards), 0);
    foundation::SoundManager::ClearPlayed();
    ASSERT_TRUE(RunToEnd(deck_->ChangeHands([] {}, Deck::HandMode::ChangeHands)));
    EXPECT_GT(foundation::SoundManager::PlayedCount(SE::ShowCards), 0);
}

TEST_F(DeckDealingTest, RestoredDealPlacesCardsAtOnce) {
    auto pairs = ShuffledPairs();
    // Switched off beforehand, so finding the cards active at the end proves that the deal itself
    // activated them.
    for (auto& [seat, cards] : pairs) {
        for (Card* c : cards)
            c->gameObject()->SetActive(false);
    }
    // Started directly instead of through RunToEnd, because the point is the time taken: the
    // routine waits for a single frame and must be over after two.
    platform::RoutineHandle handle = deck_->StartCoroutine(deck_->DealCards(pairs, false, false));
    platform::Engine::Instance().RunFrame();
    platform::Engine::Instance().RunFrame();
    EXPECT_FALSE(handle.IsRunning());
    ExpectDealtHands();
    for (Player* seat : seats_) {
        for (Card* c : seat->Hand()->Cards) {
            EXPECT_TRUE(c->gameObject()->activeSelf());
            EXPECT_FALSE(c->frontImg->gameObject()->activeSelf());  // faces not shown
        }
    }
}

TEST_F(DeckDealingTest, ChangeHandsRevaluesTheSameObjectsAndStoresTheHands) {
    ASSERT_TRUE(RunToEnd(deck_->DealCards(ShuffledPairs(), false, true)));
    // Sets of pointers, because the sort after the change may reorder the same objects within a
    // hand.
    std::array<std::set<Card*>, 4> objects;
    for (int i = 0; i < 4; ++i)
        objects[i] =
            std::set<Card*>(seats_[i]->Hand()->Cards.begin(), seats_[i]->Hand()->Cards.end());
    // A copy, since ChangeHands overwrites the stored data this refers to.
    const std::vector<CardData> before = seats_[0]->GetData().CardsData;

    bool completed = false;
    ASSERT_TRUE(RunToEnd(
        deck_->ChangeHands([&completed] { completed = true; }, Deck::HandMode::ChangeHands)));
    EXPECT_TRUE(completed);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::set<Card*>(seats_[i]->Hand()->Cards.begin(), seats_[i]->Hand()->Cards.end()),
                  objects[i]);
    }
    ExpectDealtHands();  // sorted, 52 distinct values, stored in every seat's record
    bool changed = false;
    // One differing place is enough; the new hand may share some cards with the old one.
    for (std::size_t i = 0; i < before.size(); ++i)
        changed |= !SameCard(before[i], seats_[0]->GetData().CardsData[i]);
    EXPECT_TRUE(changed);
}

TEST_F(DeckDealingTest, PowerHandGivesSouthTheGuaranteedHand) {
    ASSERT_TRUE(RunToEnd(deck_->DealCards(ShuffledPairs(), false, true)));
    // An empty callback is allowed: ChangeHands checks it before calling.
    ASSERT_TRUE(RunToEnd(deck_->ChangeHands(nullptr, Deck::HandMode::PowerHands)));
    ExpectDealtHands();
    int aces = 0;
    int spades = 0;
    for (Card* c : seats_[0]->Hand()->Cards) {
        if (c->GetRank() == Ranks::ACE) ++aces;
        if (c->IsSpades()) ++spades;
    }
    // The ace of spades counts in both tallies. Four aces and five more spades make 9 of the 13
    // cards, and the suits of the other 4 are not fixed, so aces are matched exactly and spades
    // only from below.
    EXPECT_EQ(aces, 4);
    EXPECT_GE(spades, 6);  // the ace and five more
}

}  // namespace
}  // namespace engine
