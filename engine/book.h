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
    // Called with the new leader whenever a leader is set. The game facade installs the
    // chooser's table-view update here (every seat model loses its lead and hold card, the
    // new leader's model gets the lead); nothing is called while it is unset.
    static void SetLeaderHook(std::function<void(int leader)> hook);

    Book() = default;
    explicit Book(int leader);

    int Leader() const { return leader_; }
    void SetLeader(int leader);

    std::array<std::optional<CardData>, 4> PlayersCards{};
    // 0 until the trick is over.
    int Winner = 0;

private:
    int leader_ = 0;
};

}  // namespace engine
