/*
 * Turns the bids and tricks of two partners into their team's score for one hand. ScoreTeamHand
 * does the arithmetic from the previous stats without changing anything; SummarizeTeamRound also
 * appends the result to the team's history, while PreviewTeamHand only reports it.
 */
#include "engine/hand_scoring.h"

#include "engine/logic_container.h"
#include "engine/spades_data.h"
#include "platform/clamped_math.h"

namespace engine {

SeatHandResult SeatHandResultOf(const LogicContainer& c) {
    return SeatHandResult{c.PlayerBid, c.BidType, c.Tricks};
}

// Bids of 4 and 3 with 9 tricks give 2 bags and 72 points; with 6 tricks they give -70. No
// previous stats count as zero.
Team::Stats ScoreTeamHand(const SeatHandResult& first, const SeatHandResult& second,
                          const std::optional<Team::Stats>& previous, bool sandbagPenalty) {
    const int previousBags = previous ? previous->TotalBags : 0;
    Team::Stats s;
    s.Bids = first.Bid + second.Bid;
    s.Tricks = first.Tricks + second.Tricks;
    s.Bags = s.Tricks > s.Bids ? s.Tricks - s.Bids : 0;
    s.BidScore = s.Tricks < s.Bids ? -10 * s.Bids : 10 * s.Bids + s.Bags;
    s.NilScore = NilResult(first.Bid, first.Type, first.Tricks) +
                 NilResult(second.Bid, second.Type, second.Tricks);
    // Each full ten bags cost 100: 9 old and 2 new make 11, so -100, and 1 bag is carried on. The
    // carry wraps even when the penalty is off.
    s.BagPenalty = sandbagPenalty ? -100 * ((s.Bags + previousBags) / 10) : 0;
    s.HandScore = s.BidScore + s.NilScore + s.BagPenalty;
    s.LastScore = previous ? previous->TotalScore : 0;
    s.TotalScore = platform::AddClamped(s.LastScore, s.HandScore);
    s.TotalBags = (previousBags + s.Bags) % 10;
    return s;
}

Team::Stats SummarizeTeamRound(SpadesData& data, Team::SideType side, const SeatHandResult& first,
                               const SeatHandResult& second, bool sandbagPenalty) {
    const Team::Stats stats =
        ScoreTeamHand(first, second, data.GetTeamLastRoundStats(side), sandbagPenalty);
    data.TeamsRoundsStatsHistory[side].push_back(stats);
    return stats;
}

HandScorePreview PreviewTeamHand(const SeatHandResult& first, const SeatHandResult& second,
                                 const std::optional<Team::Stats>& latest, bool sandbagPenalty) {
    const Team::Stats s = ScoreTeamHand(first, second, latest, sandbagPenalty);
    return HandScorePreview{s.HandScore, s.NilScore};
}

}  // namespace engine
