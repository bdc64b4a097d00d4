#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/book.h"
#include "engine/table_ports.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace engine {

class Card;
class Player;

// Plays one trick: asks the four seats in turn from the leader, keeps their legal cards up to
// date, shows which card is winning, notices the hand's first spade, hands the finished trick
// record to every seat and names the winner.
class Trick {
public:
    // The listener may call the continuation when its banner is done; play does not wait.
    using SpadesBrokenHandler = std::function<void(std::function<void()> done)>;
    static inline platform::Event<std::function<void()>> spadesBrokenEvent;

    // `ports` are the controller's, which outlives the trick.
    Trick(std::array<Player*, 4> players, int leader, bool spadesBroken, const TablePorts& ports);

    // The trick routine; with `autoPlay` every seat plays its first (in the last trick, only)
    // card without being asked.
    platform::Routine PlayTrick(bool autoPlay);

    // The winner's seat index once the trick is over (0 before).
    int GetWinner() const { return highestCard.second; }
    Book& GetBook() { return book; }
    const Book& GetBook() const { return book; }
    // By seat index; null for seats that have not played.
    const std::array<Card*, 4>& CardsPlayed() const { return cardsPlayed; }
    // The cards played so far, in playing order from the leader.
    std::vector<Card*> GetPlayedCards() const;
    bool IsSpadesBroken() const { return spadesBroken; }
    int Leader() const { return book.Leader(); }

    // The winning card and its seat index, set when the trick is over.
    std::pair<Card*, int> highestCard{nullptr, 0};

private:
    // Normal tint for the card winning so far, the dimmed tint (over 0.5 s) for the others.
    void HighlightWinningCard();
    bool IsCardHighestSpadeInTrick(const Card* card) const;

    std::array<Player*, 4> players;
    bool spadesBroken = false;
    const TablePorts* ports_;
    std::array<Card*, 4> cardsPlayed{};
    Book book;
};

}  // namespace engine
