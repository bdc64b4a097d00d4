/*
 * Runs one hand as a coroutine: PlayRound deals, collects the bids unless the record marks them as
 * set, then loops over tricks until none are left. Progress lives in the record behind `data`, so
 * a resumed hand takes the same path and skips what is already done. DealCards fills the hands,
 * SetupBids walks the seats from the first leader, and each trick's winner index picks the next
 * leader. Cards leave the deck in the deal and go back to it after each trick. Seats, deck and
 * score plates are borrowed pointers that may be null.
 */
#include "engine/round.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/card.h"
#include "engine/card_view_settings.h"
#include "engine/deck.h"
#include "engine/gameplay_settings_manager.h"
#include "engine/hand.h"
#include "engine/player.h"
#include "engine/spades_manager_helper.h"
#include "engine/team_score.h"
#include "engine/trick.h"
#include "foundation/haptic_manager.h"
#include "foundation/session_logger.h"
#include "foundation/sound_manager.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/random.h"
#include "platform/rect_transform.h"
#include "platform/sequence.h"
#include "platform/transform.h"
#include "platform/tweens.h"
#include "platform/ui/button.h"
#include "platform/weak_ref.h"

namespace engine {

namespace {

using foundation::SessionLogger;
using SoundEvent = foundation::SoundManager::SoundEvent;

AnimationValue Timing(GameplayAnimationTypes type) {
    return CardViewSettings::GetGameplayTiming(type);
}

}  // namespace

Round::Round(std::array<Team, 2>& teamsRef, Deck* deckRef, int first, Stats* stats,
             Settings switches, const TablePorts& ports)
    : teams(teamsRef),
      deck(deckRef),
      data(stats),
      settings(switches),
      ports_(&ports),
      firstTrickPlayerIndex(first) {
    // US's first seat, THEM's first, US's second, THEM's second: South, West, North, East.
    const auto seatOf = [this](int team, int k) -> Player* {
        // A team with fewer than two players gives null here, and that slot stays null for the
        // whole hand, which is why the loops over `players` test each seat.
        const auto& list = teams[team].Players();
        return k < static_cast<int>(list.size()) ? list[k] : nullptr;
    };
    // Sides alternate, so stepping the index by one passes the turn to the other team, and a
    // seat's partner sits at (index + 2) % 4.
    players = {seatOf(0, 0), seatOf(1, 0), seatOf(0, 1), seatOf(1, 1)};
    for (Player* seat : players) {
        if (seat != nullptr) seat->UpdateViewData();
    }
}

// Defined here because the header only forward-declares Trick, and destroying the unique_ptr needs
// the complete type.
Round::~Round() = default;

platform::Routine Round::PlayRound(std::array<TeamScore*, 2> teamScores) {
    teamScores_ = teamScores;
    SpadesManagerHelper* facade = SpadesManagerHelper::Instance();
    SpadesSettings* live = GameplaySettingsManager::LiveGameSettings();
    const bool liveBlindNil = live != nullptr && live->BlindNil();
    SessionLogger::LogLine("[ROUND]");

    // The deck sits at a random seat for the deal.
    Player* deckSeat = players[platform::Random::Range(0, 4)];
    if (deck != nullptr && deckSeat != nullptr) {
        if (deckSeat->TeamSide == Team::SideType::Them) {
            deck->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
        } else if (!settings.IsLoaded) {
            if (deckSeat->EditNameButton() != nullptr) {
                platform::GameObject* button = deckSeat->EditNameButton()->gameObject();
                button->SetActive(false);
                // The button can be destroyed during the 0.8 second delay, so the callback holds a
                // weak reference and does nothing when the object is gone.
                platform::WeakRef<platform::GameObject> weak(button);
                platform::DelayedCall(
                    0.8f,
                    [weak] {
                        if (platform::GameObject* b = weak.Get()) b->SetActive(true);
                    },
                    true);
            }
        }
        deck->transform()->SetPosition(deckSeat->transform()->position());
    }

    // With blind nil on, a fresh hand is dealt face down, since that choice comes before the cards
    // are seen. With blind nil off, or when a resumed hand already has its bids, the cards are
    // dealt face up. A hand resumed before its bids were complete is face down again under blind
    // nil.
    const bool showFace = !liveBlindNil || (settings.IsLoaded && data->isBidSetALready);
    co_await DealCards(showFace);

    // Read once, because the record's flag turns true further down. MoveAside and MoveBack both
    // depend on this copy and so stay paired.
    const bool bidsPlaced = data->isBidSetALready;
    if (!bidsPlaced && teamScores_[1] != nullptr) teamScores_[1]->MoveAside();
    if (facade != nullptr) facade->SetStateScore(true);
    for (Player* seat : players) {
        if (seat != nullptr) seat->UpdateCardsData();
    }
    if (!bidsPlaced) {
        co_await SetupBids();
        if (teamScores_[1] != nullptr) teamScores_[1]->MoveBack();
        // Set only after SetupBids has run to its end. A hand stored halfway through the bidding
        // therefore bids again from the start.
        data->isBidSetALready = true;
    }

    onBidsSet.Raise();
    if (facade != nullptr) facade->SetTextState(true);
    for (TeamScore* plate : teamScores_) {
        if (plate != nullptr) plate->Init();
    }
    for (Player* seat : players) {
        if (seat == nullptr) continue;
        SessionLogger::LogLine("PLAYER [" + std::string(PositionName(seat->Position())) +
                               "] HAND:[" + seat->GetHandInfo() + "] BID: [" +
                               std::to_string(seat->Container()->PlayerBid) + "]");
    }

    // The count comes from the record, so a resumed hand plays only what remains: with TricksLeft
    // at 5 the loop runs five times and logs tricks 9 (14 - 5) to 13.
    while (data->TricksLeft > 0) {
        if (ITableLogic* logic = SpadesManagerHelper::LiveTableLogic()) logic->CheckBadGame();
        SessionLogger::LogLine("TRICK:[" + std::to_string(14 - data->TricksLeft) + "]");
        const int leader =
            data->PrevTrickWinner == -1 ? firstTrickPlayerIndex : data->PrevTrickWinner;
        // Assigning the new trick destroys the previous one, so a pointer obtained earlier from
        // Trick() must not be kept across this line.
        trick_ = std::make_unique<engine::Trick>(players, leader, data->SpadesBroken, *ports_);
        // The last trick leaves each seat a single card and no choice, so it plays itself unless a
        // reward bid is active.
        const bool autoPlay = data->TricksLeft == 1 && !ports_->IsRewardBidActive();
        co_await trick_->PlayTrick(autoPlay);

        for (Player* seat : players) {
            if (seat != nullptr) seat->UpdateCardsData();
        }
        const int winner = trick_->GetWinner();
        // Stores the seat that really won, even when the tutorial credits the trick to South:
        // after a win by North, North still leads the next trick.
        data->PrevTrickWinner = winner;
        Player* winnerSeat = players[winner];
        Player* credited = winnerSeat;
        // In the tutorial the partner's tricks count for the player.
        if (SpadesManagerHelper::IsTutorialGame() && winnerSeat != nullptr &&
            winnerSeat->Position() == PlayerPosition::North) {
            for (Player* seat : players) {
                if (seat != nullptr && seat->Position() == PlayerPosition::South) credited = seat;
            }
        }
        SessionLogger::LogLine(
            "TRICK WINNER: [" +
            std::string(winnerSeat != nullptr ? PositionName(winnerSeat->Position()) : "") + "]");
        // Only ever raised, never lowered, so once spades are broken each later trick of the hand
        // is created with that knowledge.
        if (trick_->IsSpadesBroken()) data->SpadesBroken = true;
        if (credited != nullptr) credited->Container()->Tricks += 1;
        // The winner, the trick count and this countdown are all updated before the first wait
        // below, so the record already describes the finished trick while its cards are still on
        // the table.
        data->TricksLeft -= 1;

        const AnimationValue wait = Timing(GameplayAnimationTypes::WaitBeforeMoveToDiscardPile);
        co_await platform::WaitForSeconds{wait.CurrentDuration};

        if (credited != nullptr) credited->UpdateBidView();
        const bool themWon = winnerSeat != nullptr && winnerSeat->TeamSide == Team::SideType::Them;
        foundation::SoundManager::Play(themWon ? SoundEvent::MoveCardToPeal : SoundEvent::Trick);

        std::vector<Card*> trickCards;
        for (Card* card : trick_->CardsPlayed()) {
            if (card != nullptr) trickCards.push_back(card);
        }
        // Read before the move to the pile is built, and given back to every card of the trick
        // once the move has ended. An empty first slot falls back to a scale of 1.
        const glm::vec3 slot0Scale = trick_->CardsPlayed()[0] != nullptr
                                         ? trick_->CardsPlayed()[0]->transform()->localScale()
                                         : glm::vec3(1.0f);
        platform::SequencePtr sequence = platform::MakeSequence();
        if (winnerSeat != nullptr) {
            // The cards may still fly when a restart has ended this hand and freed the round.
            std::function<void()> onArrived = endTrick.WeakRaiser();
            winnerSeat->MoveCardsToDiscardPile(trickCards, sequence, onArrived);
        }
        // The pulse and the bid view follow the credited seat, while the cards fly to the actual
        // winner's pile. In the tutorial these can be two different seats.
        if (credited != nullptr) {
            const AnimationValue pulse = Timing(GameplayAnimationTypes::ScaleStatsPanelOnTrick);
            credited->ScaleEditNameButton(sequence, pulse.CurrentDuration);
        }
        co_await sequence;

        if (auto* haptics = foundation::HapticManager::Instance())
            haptics->Play(foundation::HapticManager::HapticTypes::LightImpact);
        // Runs only after the whole sequence has finished. It undoes the look the cards got in
        // play and returns them to the deck, from which a later hand is dealt.
        for (Card* card : trickCards) {
            card->Enable(true);
            card->SetDurationColor(true, 0.0f);
            card->transform()->SetLocalScale(slot0Scale);
            if (deck != nullptr) deck->PushTo(card);
        }
    }
}

platform::Routine Round::DealCards(bool showFace) {
    std::vector<std::pair<Player*, std::vector<Card*>>> dealt;
    // Looks up each listed card in the deck and removes it at once, so the same card cannot be
    // handed out twice. Without a deck the result is an empty list.
    const auto takeStored = [this](Player* seat, const std::vector<CardData>& cards) {
        std::vector<Card*> list;
        for (const CardData& value : cards) {
            Card* card = deck != nullptr ? deck->GetCard(value.Suit, value.Rank) : nullptr;
            // A stored card the deck no longer holds is skipped.
            if (card == nullptr) continue;
            deck->Remove(card);
            list.push_back(card);
            seat->UpdateHandSibling();
        }
        return list;
    };

    bool withAnim = true;
    if (settings.IsLoaded) {
        withAnim = false;
        for (Player* seat : players) {
            if (seat == nullptr) continue;
            const std::vector<CardData> stored = seat->GetData().CardsData;
            dealt.emplace_back(seat, takeStored(seat, stored));
        }
    } else if (deck != nullptr) {
        // A deck holding fewer cards than a full one is rebuilt before a fresh deal. A resumed
        // hand skips this and takes its stored cards from the deck as it stands.
        if (deck->Size() < Deck::kCardCount) deck->Create();
        deck->Show();
        if (!SpadesManagerHelper::IsTutorialGame()) {
            deck->Shuffle();
            for (Player* seat : players) {
                if (seat == nullptr) continue;
                std::vector<Card*> list;
                // Each seat takes its 13 cards in one go, which is as random as dealing round the
                // table because the deck was just shuffled. The size test ends the hand early if
                // the deck runs out.
                for (int i = 0; i < 13 && deck->Size() > 0; ++i)
                    list.push_back(deck->PopCard());
                dealt.emplace_back(seat, std::move(list));
            }
        } else {
            for (Player* seat : players) {
                if (seat == nullptr) continue;
                std::vector<Card*> list;
                // A seat whose position has no entry in the seed is still added, with an empty
                // hand.
                for (const auto& [position, cards] : ports_->TutorialSeed()) {
                    if (position == seat->Position()) list = takeStored(seat, cards);
                }
                dealt.emplace_back(seat, std::move(list));
            }
        }
    }

    if (deck != nullptr) co_await deck->DealCards(dealt, withAnim, showFace);
    co_await platform::NextFrame{};

    for (int i = 0; i < 13; ++i) {
        for (Player* seat : players) {
            if (seat == nullptr || seat->Hand() == nullptr) continue;
            const std::vector<Card*>& cards = seat->Hand()->Cards;
            // Hands can be shorter than 13 in a resumed game: with five cards left, rows 5 to 12
            // are skipped for that seat.
            if (i >= static_cast<int>(cards.size())) continue;
            Card* card = cards[i];
            if (showFace) card->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // Only South's cards get their face switched here. The other seats' cards at most have
            // their rotation reset.
            if (seat->Position() == PlayerPosition::South) card->ShowFace(showFace);
        }
    }
}

void Round::Set(Player* bidder) {
    if (bidder == nullptr || !bidder->IsShowBidMessage()) return;
    for (TeamScore* plate : teamScores_) {
        if (plate == nullptr) continue;
        const auto& seats = plate->Players();
        // Seats are matched by pointer, so only the plate listing this very bidder is refreshed.
        if (std::find(seats.begin(), seats.end(), bidder) != seats.end()) plate->Set(0, true);
    }
}

platform::Routine Round::SetupBids() {
    // All seats are cleared before anyone bids, so the first bidder does not meet values left over
    // from an earlier or interrupted bidding.
    for (Player* seat : players) {
        if (seat == nullptr) continue;
        LogicContainer* c = seat->Container();
        c->BidType = BidType::SeeCards;
        c->PlayerBid = 0;
        c->IsBidMade = false;
    }
    std::array<int, 4> noted{};
    for (int i = 0; i < 4; ++i) {
        // Bidding starts with the first leader and wraps round: with a first index of 2 the order
        // is 2, 3, 0, 1. The index must not be negative, or the remainder could be too.
        const int index = (i + firstTrickPlayerIndex) % 4;
        Player* bidder = players[index];
        if (bidder == nullptr) continue;
        bidder->Container()->FirstTrickTurnNubmer = i;
        if (settings.IsBlindNilEnabled) {
            // Shared with the callback, so the value stays valid for as long as any copy of the
            // callback exists. If the callback is never invoked, SeeCards remains and the seat
            // bids in the open.
            auto choice = std::make_shared<BidType>(BidType::SeeCards);
            std::function<void(BidType)> onChoice = [choice](BidType t) { *choice = t; };
            co_await bidder->SelectBidType(onChoice);
            // The cards are shown only after the choice has been awaited, which keeps a blind nil
            // blind. They are shown whichever way the seat chose.
            const AnimationValue show = Timing(GameplayAnimationTypes::ShowCards);
            co_await bidder->ShowCards(show);
            if (*choice == BidType::BlindNil) {
                co_await bidder->BidBlindNil();
            } else {
                co_await bidder->BidInOpen();
                Set(bidder);
            }
        } else {
            co_await bidder->BidInOpen();
            Set(bidder);
        }
        // Stored by seat index, not by turn, so the loop below must look it up with the same
        // index.
        noted[index] = bidder->Container()->PlayerBid;
    }
    for (int i = 0; i < 4; ++i) {
        const int index = (i + firstTrickPlayerIndex) % 4;
        Player* seat = players[index];
        if (seat == nullptr) continue;
        LogicContainer* c = seat->Container();
        seat->SetBidScores(c->Tricks, noted[index], c->BidType);
    }
    // The tutorial ends here, so the bid messages are not hidden by this routine.
    if (SpadesManagerHelper::IsTutorialGame()) co_return;
    const AnimationValue pause = Timing(GameplayAnimationTypes::HideBidBubbleInterval);
    co_await platform::WaitForSeconds{pause.CurrentDuration};
    for (int i = 0; i < 4; ++i) {
        Player* seat = players[(i + firstTrickPlayerIndex) % 4];
        // Each hide is awaited before the next begins, so the messages go one after another in
        // bidding order.
        if (seat != nullptr) co_await seat->HideBidMessage();
    }
}

}  // namespace engine
