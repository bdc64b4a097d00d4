#pragma once

#include <array>
#include <memory>

#include "engine/round_settings.h"
#include "engine/round_stats.h"
#include "engine/table_ports.h"
#include "engine/team.h"
#include "platform/event.h"
#include "platform/routine.h"

namespace engine {

class Card;
class Deck;
class Player;
class TeamScore;
class Trick;

// Plays one hand: places the deck, deals (a shuffled deal, the fixed tutorial deal or the
// stored hands of a resumed game), collects the four bids, plays the tricks and sends each
// trick to its winner's pile. Scoring happens afterwards in the controller.
class Round {
public:
    using Stats = RoundStats;
    using Settings = RoundSettings;

    // `data` is the hand's progress record inside the game record (it must outlive the hand):
    // a stored one for a resumed hand, a fresh one otherwise. Every seat refreshes its view.
    // `ports` are the controller's, which outlives the hand.
    Round(std::array<Team, 2>& teams, Deck* deck, int firstTrickPlayerIndex, Stats* data,
          Settings settings, const TablePorts& ports);
    ~Round();

    platform::Routine PlayRound(std::array<TeamScore*, 2> teamScores);

    // When a trick's cards reach the winner's pile.
    platform::Event<> endTrick;
    // When the bids are complete.
    platform::Event<> onBidsSet;

    // The trick in progress (null before the first).
    engine::Trick* Trick() const { return trick_.get(); }
    const Settings& Settings1() const { return settings; }
    const Stats& Data() const { return *data; }
    int FirstTrickPlayerIndex() const { return firstTrickPlayerIndex; }
    const std::array<Player*, 4>& Players() const { return players; }

private:
    platform::Routine DealCards(bool showFace);
    platform::Routine SetupBids();
    // Each plate of the bidder's partnership shows the sum of the bids already showing.
    void Set(Player* bidder);

    std::array<Team, 2>& teams;
    std::array<Player*, 4> players{};
    Deck* deck = nullptr;
    Stats* data = nullptr;
    Settings settings;
    const TablePorts* ports_;
    int firstTrickPlayerIndex = 0;
    std::array<TeamScore*, 2> teamScores_{};
    std::unique_ptr<engine::Trick> trick_;
};

}  // namespace engine
