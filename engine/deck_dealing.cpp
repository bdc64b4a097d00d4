/*
 * Gives the seats their cards, and later gives the cards they hold new values. DealCards sorts the
 * lists it receives, hands the cards over and stores each seat's data before any movement starts,
 * so the animation changes only what is seen. ChangeHands works on hands that are already dealt:
 * it revalues the card objects in place, by a shuffle or through InitializeCards2, then sorts and
 * stores the hands again. Both are coroutines, and the human's cards are turned face down while
 * values change.
 */
#include <algorithm>
#include <string>

#include "engine/animation_value.h"
#include "engine/card.h"
#include "engine/card_dealer.h"
#include "engine/card_skins.h"
#include "engine/card_view_settings.h"
#include "engine/deck.h"
#include "engine/hand.h"
#include "engine/logic_container.h"
#include "engine/player.h"
#include "engine/player_position.h"
#include "engine/table_feedback.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/sequence.h"

// The deck's side of dealing and re-dealing: everything that moves cards into the seats.
namespace engine {

namespace {

// What the deck uses of a seat, in one place.
engine::Hand* HandOf(Player* seat) {
    return seat->Hand();
}
bool IsHumanSeat(Player* seat) {
    return seat->IsHuman();
}

}  // namespace

// Keeps the order of `players` and drops empty places, so callers can use the result without null
// checks.
std::vector<Player*> Deck::Seats() const {
    std::vector<Player*> seats;
    for (Player* p : players) {
        if (p != nullptr) seats.push_back(p);
    }
    return seats;
}

// The pairs are taken by value, so they live in the coroutine's frame across the waits, and
// sorting them leaves a list the caller kept in its old order.
platform::Routine Deck::DealCards(std::vector<std::pair<Player*, std::vector<Card*>>> playersCard,
                                  bool withAnim, bool showFace) {
    const float interval =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::DealDeckInterval)
            .CurrentDuration;
    const AnimationValue cardTiming =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::DealDeckCard);
    for (auto& [seat, cards] : playersCard) {
        if (IsHumanSeat(seat)) HandOf(seat)->ScaleCards();
    }

    for (auto& [seat, cards] : playersCard) {
        std::stable_sort(cards.begin(), cards.end(), CardLess);
        for (Card* c : cards)
            seat->AddCard(c);
        // Comes after the seat's last AddCard, so the stored data covers the whole sorted hand.
        seat->UpdateCardsData();
    }

    if (withAnim) {
        platform::SequencePtr sequence = platform::MakeSequence();
        sequence->SetLink(gameObject());
        // Captures a copy of `haptics` instead of `this`, so a tween that starts later does not
        // reach through the deck.
        const std::function<void()> onStart = [haptics = haptics] {
            TableFeedback::PlayHaptic(haptics, TableFeedback::Impact::Light);
            foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::DealCards);
        };
        // Every prepended interval pushes back what is already placed, so the highest cards
        // (placed last) fly first, seat after seat from the last one.
        for (std::size_t k = 0; k < 13; ++k) {
            // With four seats a pass prepends 5 intervals, one here and one after each seat. Card
            // k of seat i (both from 0) thus starts at 5 * (12 - k) + (4 - i) intervals: the first
            // seat's lowest card at 64, the last seat's highest at 1.
            sequence->PrependInterval(interval);
            for (auto& [seat, cards] : playersCard) {
                HandOf(seat)->RotateCards(0.2f, !showFace, true);
                if (k < cards.size()) {
                    platform::TweenPtr pickUp = seat->PickUpCardsTween(
                        cards[k], cardTiming, showFace && IsHumanSeat(seat), onStart);
                    // A seat without a card or tween for this pass still gets its interval below,
                    // so the rhythm of the others holds.
                    if (pickUp) sequence->Insert(0.0f, pickUp);
                }
                sequence->PrependInterval(interval);
            }
        }
        co_await sequence;
    } else {
        for (auto& [seat, cards] : playersCard) {
            HandOf(seat)->RotateCards(0.01f, !showFace, true);
            for (Card* c : cards)
                c->gameObject()->SetActive(true);
            seat->PickUpCardsTween(cards, showFace && IsHumanSeat(seat));
        }
        co_await platform::NextFrame{};
    }
}

platform::Routine Deck::ChangeHands(std::function<void()> onComplete, HandMode mode) {
    foundation::SoundManager::Play(foundation::SoundManager::SoundEvent::ShowCards);
    const std::vector<Player*> seats = Seats();
    Player* human = nullptr;
    // Without a human in the South seat there is no flip, but the pause and the new values still
    // follow.
    for (Player* seat : seats) {
        if (seat->Position() == PlayerPosition::South && IsHumanSeat(seat)) {
            human = seat;
            break;
        }
    }
    if (human != nullptr) {
        platform::Routine hide = human->FlipHideCards();
        co_await hide;
    }
    const float pause =
        CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::DelayWaitChangeHands)
            .CurrentDuration;
    co_await platform::WaitForSeconds{pause};

    if (mode == HandMode::PowerHands) {
        InitializeCards2(seats);
    } else {
        // The hands hold these very objects, so each hand now holds 13 new values.
        platform::Random::Shuffle(defaultCards);
        InitializeCards(defaultCards, false);
    }

    for (Player* seat : seats) {
        engine::Hand* hand = HandOf(seat);
        // The objects kept their places while their values changed, so the old order means nothing
        // until this sort; positions and stored data depend on it.
        hand->Sort();
        hand->FastRecalculateCardsPositions(true, true, false);
        seat->UpdateHandSibling();
        // Stored now, so a save taken before the first trick keeps the new hands.
        seat->UpdateCardsData();
    }

    if (human != nullptr) {
        platform::Routine show = human->FlipShowCards();
        co_await show;
    }
    if (onComplete) onComplete();
}

// Deals records out by position: with 13 cards a hand, records 0 to 12 go to the first seat, 13 to
// 25 to the second, and so on. The order of `seats` therefore decides who gets the guaranteed
// hand.
void Deck::InitializeCards2(const std::vector<Player*>& seats) {
    CardSkins& skins = CardSkins::Current();
    const int frontId = skins.CurrentFrontId();
    const platform::SpritePtr back = skins.BackTexture(skins.CurrentBackId());

    // Values first: the objects that carry them are about to be given new ones.
    std::vector<CardData> records;
    for (Card* c : CardDealer::SpecialGuaranteedDeal(defaultCards))
        records.push_back(c->GetData());

    std::vector<Card*> objects;
    for (Player* seat : seats) {
        for (Card* c : HandOf(seat)->Cards)
            objects.push_back(c);
    }
    for (std::size_t n = 0; n < objects.size() && n < records.size(); ++n)
        GiveValue(objects[n], records[n], frontId, frontId == CUSTOM_SHADOW_ID, back);

    for (Player* seat : seats) {
        // The container receives the address of the hand's own list, not a copy, so it sees later
        // changes and depends on the hand staying alive.
        if (auto& container = seat->GetData().LogicContainer)
            container->HandCards = &HandOf(seat)->Cards;
    }
}

}  // namespace engine
