#pragma once

#include "engine/difficulty_level.h"
#include "engine/player.h"

namespace engine {

// A computer seat: bids by its bid logic, plays by its play logic, never blind nil, never
// shows or dims its cards. Its choices are immediate; the waits only pace the table.
class Bot : public Player {
public:
    // The quarter second that separates a bot's bid from the next seat's.
    static constexpr float kBidPause = 0.25f;

    DifficultyLevel difficultLevel = DifficultyLevel::Easy;

    using Player::Init;
    void Init(int id, DifficultyLevel difficultLevel, Data data, Deck* deck);

    platform::Routine DisableNotLegalCards() override;
    platform::Routine SelectPlayCard(const Book* book, bool spadesBroken,
                                     CardCallback callback) override;
    platform::Routine SelectBidSize(BidCallback callback) override;
    platform::Routine SelectBidType(BidTypeCallback callback) override;
};

}  // namespace engine
