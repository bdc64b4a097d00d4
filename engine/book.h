#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/card_data.h"

namespace engine {

// The record of one trick: who led, what each seat played (by seat index), who won.
// The seats' play logic reads it while choosing and learns from it afterwards.
class Book {
public:
    // Told the new leader whenever a leader is set. The trick hands in the update of the
    // chooser's table view (every seat model loses its lead and hold card, the new leader's
    // model gets the lead); a book made without one tells nobody.
    using LeaderListener = std::function<void(int leader)>;

    Book() = default;
    explicit Book(int leader, LeaderListener onLeader = {});

    int Leader() const { return leader_; }
    void SetLeader(int leader);

    std::array<std::optional<CardData>, 4> PlayersCards{};
    // 0 until the trick is over.
    int Winner = 0;

private:
    int leader_ = 0;
    LeaderListener onLeader_;
};

}  // namespace engine
