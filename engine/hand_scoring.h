#pragma once

#include <optional>

#include "engine/bid_type.h"
#include "engine/team.h"

namespace engine {

class LogicContainer;
struct SpadesData;

// What the scoring needs of one seat at the end of a hand.
struct SeatHandResult {
    int Bid = 0;
    BidType Type = BidType::SeeCards;
    int Tricks = 0;
};

SeatHandResult SeatHandResultOf(const LogicContainer& c);

// Scores one partnership's hand from its two seats (in seat-array order) and the side's
// previous record (none in the first hand of a game). With `sandbagPenalty` off, bags still
// roll over in TotalBags but cost nothing.
Team::Stats ScoreTeamHand(const SeatHandResult& first, const SeatHandResult& second,
                          const std::optional<Team::Stats>& previous, bool sandbagPenalty);

// One team's part of the end-of-hand scoring: scores the hand against the side's latest
// stored record and appends the result to the side's history. Returns the new record.
Team::Stats SummarizeTeamRound(SpadesData& data, Team::SideType side, const SeatHandResult& first,
                               const SeatHandResult& second, bool sandbagPenalty);

// The live preview of the hand in progress: the hand score and the partnership's nil result.
struct HandScorePreview {
    int HandScore = 0;
    int NilScore = 0;
};
HandScorePreview PreviewTeamHand(const SeatHandResult& first, const SeatHandResult& second,
                                 const std::optional<Team::Stats>& latest, bool sandbagPenalty);

}  // namespace engine
