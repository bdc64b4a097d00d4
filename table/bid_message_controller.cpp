/*
 * Fills a seat's speech bubble and switches it on and off. The text setters end in Show, which
 * skips a bubble without a label, while activation acts on the whole game object, so text can be
 * set while the bubble is hidden.
 */
#include "table/bid_message_controller.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"

namespace table {

std::string BidMessageController::FormatBid(const std::string& bidTemplate, int bid) {
    static const std::string kPlaceholder = "{0}";
    const std::string value = std::to_string(bid);
    std::string text = bidTemplate;
    // The search resumes behind the inserted digits: "{0} and {0}" with 12 becomes "12 and {0}",
    // and the next find starts at index 2.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + value.size())) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

void BidMessageController::SetBidText(int bid) {
    Show(FormatBid(bidTemplate, bid));
}

void BidMessageController::SetBlindNilText() {
    Show(blindNil);
}

void BidMessageController::ClearBid() {
    Show("");
}

void BidMessageController::ActivateController() {
    gameObject()->SetActive(true);
}

void BidMessageController::DeactivateController() {
    gameObject()->SetActive(false);
}

bool BidMessageController::IsActive() const {
    return gameObject()->activeSelf();
}

void BidMessageController::Show(std::string text) {
    if (messageText != nullptr) messageText->SetText(std::move(text));
}

}  // namespace table
