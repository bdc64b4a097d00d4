#pragma once

namespace foundation {

// The settings controls that report analytics events.
enum class EventButtonId : int {
    No = 0,
    Table = 1,
    Face = 2,
    Back = 3,
    ContactUs = 5,
    Statistics = 6,
    Rules = 7,
    SlowCardAnimation = 8,
    ConfirmCardSelection = 11,
    PlayedCards = 12,
    BiddingHint = 13,
    PlayingHint = 14,
    ConsentPrivacyPolicy = 15,
};

}  // namespace foundation
