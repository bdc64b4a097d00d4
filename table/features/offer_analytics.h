#pragma once

#include <string>

namespace table {

// The events of the ad offers on the bid dialog carry the same counts of the player's play.
class OfferAnalytics {
public:
    // Sends `eventName` with the skipped games and rounds played, today and in all. A failure
    // becomes an error line: `failure` followed by what went wrong.
    static void TrackPlayEvent(const char* eventName, const std::string& failure);
};

}  // namespace table
