#pragma once

namespace bots {

// The forms of weak play. FollowSuit, despite its name, bends a lead.
enum class BadPlayerStates : int { FollowSuit = 0, LeadSuit = 1, Rank = 2 };

}  // namespace bots
