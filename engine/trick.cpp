/*
 * Runs one trick as a coroutine that suspends while a seat chooses, a card moves or a pause lasts.
 * Each turn refreshes the legal cards, obtains a card, and records it in both the book and
 * cardsPlayed, from which the highlight and the winner are worked out. The facade's CurrentCards
 * collects the same cards in playing order. After the last seat the book goes to the seats, the
 * cards leave the table logic and the winner is set.
 */
#include "engine/trick.h"

#include <memory>
#include <string>

#include "engine/card.h"
#include "engine/card_view_settings.h"
#include "engine/hand.h"
#include "engine/player.h"
#include "engine/spades_manager_helper.h"
#include "engine/spades_rules.h"
#include "foundation/session_logger.h"
#include "foundation/sound_manager.h"
#include "platform/transform.h"

namespace engine {

namespace {

using foundation::SessionLogger;
using SoundEvent = foundation::SoundManager::SoundEvent;

constexpr float kDimDuration = 0.5f;

// The chooser's view of the table follows the lead: it is the facade's, so the bots and the
// hints of this table read it.
void MarkLeaderOnTableView(int leader) {
    if (ITableLogic* logic = SpadesManagerHelper::LiveTableLogic()) logic->SetLeader(leader);
}

}  // namespace

Trick::Trick(std::array<Player*, 4> seats, int leader, bool broken, const TablePorts& ports)
    : players(seats), spadesBroken(broken), ports_(&ports), book(leader, &MarkLeaderOnTableView) {}

std::vector<Card*> Trick::GetPlayedCards() const {
    std::vector<Card*> played;
    for (int k = 0; k < 4; ++k) {
        // With leader 2 the seats are read as 2, 3, 0, 1.
        Card* card = cardsPlayed[(book.Leader() + k) % 4];
        if (card != nullptr) played.push_back(card);
    }
    return played;
}

void Trick::HighlightWinningCard() {
    // The winner is worked out anew after each card, so a card that was winning is dimmed as soon
    // as a later one beats it.
    const std::optional<int> winner = TryGetWinnerSeat(book);
    for (int seat = 0; seat < 4; ++seat) {
        Card* card = cardsPlayed[seat];
        if (card == nullptr) continue;
        if (winner && *winner == seat) {
            card->Enable(true);
            card->SetDurationColor(true, 0.0f);
        } else {
            card->SetDurationColor(false, kDimDuration);
        }
    }
}

bool Trick::IsCardHighestSpadeInTrick(const Card* card) const {
    return card != nullptr && engine::IsCardHighestSpadeInTrick(card->GetData(), book.PlayersCards);
}

platform::Routine Trick::PlayTrick(bool autoPlay) {
    SpadesManagerHelper* facade = SpadesManagerHelper::Instance();
    // Emptied here and not at the end, so the finished trick's cards can still be read until the
    // next trick starts.
    if (facade != nullptr) facade->CurrentCards.clear();

    for (int k = 0; k < 4; ++k) {
        const int index = (book.Leader() + k) % 4;
        Player* seat = players[index];
        if (seat == nullptr) continue;
        SessionLogger::LogLine("PLAYER:[" + std::string(PositionName(seat->Position())) + "]");

        // The leader's card first: it decides the led suit for the seat and its partner.
        const std::vector<Card*> played = GetPlayedCards();
        seat->UpdateLegalCards(played, spadesBroken);
        // The partner sits two seats on: for seat 3 that is (3 + 2) % 4 = 1.
        if (Player* partner = players[(index + 2) % 4])
            partner->UpdateLegalCards(played, spadesBroken);

        co_await seat->DisableNotLegalCards();
        SessionLogger::LogLine("TRICKS:[" + std::to_string(seat->Container()->Tricks) + "]");
        const bool human = seat->IsHuman();
        if (human && facade != nullptr) facade->SetBlockFormationToggles(false);

        Card* card = nullptr;
        if (!autoPlay) {
            // The callback shares ownership of the slot, so it can still write to it after
            // SelectPlayCard has returned. The choice may come that late, which is why the wait
            // below follows.
            auto chosen = std::make_shared<Card*>(nullptr);
            std::function<void(Card*)> onCard = [chosen](Card* c) { *chosen = c; };
            co_await seat->SelectPlayCard(&book, spadesBroken, onCard);
            co_await platform::WaitUntil([&chosen] { return *chosen != nullptr; });
            card = *chosen;
        } else {
            card = seat->GetLastCard();
            if (human && card != nullptr) {
                if (seat->Hand()->Cards.size() == 1 && card->RotateRoot() != nullptr)
                    card->RotateRoot()->SetLocalScale(glm::vec3(1.0f));
                // Only the card played without asking is taken from the human's hand here; other
                // seats' cards are removed below in both modes.
                seat->RemoveCard(card);
            }
        }
        if (card == nullptr) continue;

        SessionLogger::LogLine("PLAY:[" + card->GetData().ToString() + "]");
        if (!human) seat->RemoveCard(card);

        // Both records must hold the card before HighlightWinningCard, which finds the winner in
        // the book and the card to light in cardsPlayed.
        book.PlayersCards[index] = card->GetData();
        cardsPlayed[index] = card;
        HighlightWinningCard();

        foundation::SoundManager::Play(SoundEvent::PlayCard);
        const AnimationValue playTiming =
            CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::PlayCard);
        co_await seat->PlayCard(card, playTiming);

        if (human && facade != nullptr) facade->SetBlockFormationToggles(true);

        // The leader is left out: the first card has no earlier spade to beat, so a led spade gets
        // no effect.
        if (index != book.Leader() && IsCardHighestSpadeInTrick(card)) {
            foundation::SoundManager::Play(SoundEvent::HigherSpadesPlayed);
            ports_->SpawnParticles("spades", card->transform()->position());
        }

        if (human) {
            if (card->CardRootRotateCleaner != nullptr)
                card->CardRootRotateCleaner->SetEnable(false);
        } else {
            seat->UpdateHandCardsPositions();
            if (Hand* hand = seat->Hand()) hand->RotateCards(0.2f, false, false);
        }

        const AnimationValue pause =
            CardViewSettings::GetGameplayTiming(GameplayAnimationTypes::NextPlayerTrickInterval);
        co_await platform::WaitForSeconds{pause.CurrentDuration};
        if (human && card->CardRootRotateCleaner != nullptr)
            card->CardRootRotateCleaner->SetEnable(false);

        // Noticed once, as the flag then stays set. Later seats of this trick get the new value
        // through UpdateLegalCards, and IsSpadesBroken reports it afterwards.
        if (card->IsSpades() && !spadesBroken) {
            spadesBroken = true;
            foundation::SoundManager::Play(SoundEvent::SpadesBroken);
            // The banner may report back; play goes on without waiting for it.
            spadesBrokenEvent.Raise(std::function<void()>([] {}));
            co_await platform::NextFrame{};
        }

        seat->EnableAllCards();
        if (facade != nullptr) facade->CurrentCards.push_back(card);
    }

    // The seats get the book only when it is complete. Winner is not filled in yet at this point,
    // as it is set further down.
    for (Player* seat : players) {
        if (seat != nullptr) seat->ApplyBook(book);
    }
    if (ITableLogic* logic = facade != nullptr ? facade->TableLogic() : nullptr) {
        // The cards are taken out together after the last turn, not one by one as they are played.
        for (Card* card : facade->CurrentCards) {
            if (card != nullptr) logic->RemoveCard(card->GetData());
        }
    }

    const std::optional<int> winner = TryGetWinnerSeat(book);
    // Without a winner highestCard keeps its null card and seat 0, so GetWinner alone cannot tell
    // that case from a win by seat 0.
    if (winner) {
        highestCard = {cardsPlayed[*winner], *winner};
        book.Winner = *winner;
    }
}

}  // namespace engine
