#pragma once

#include <string>

#include "engine/i_bid_message_controller.h"

namespace platform {
class Text;
}  // namespace platform

namespace table {

// A seat's speech bubble that says what it bid.
class BidMessageController : public engine::IBidMessageController {
public:
    // Shared text of every bubble for a blind-nil bid.
    static constexpr const char* blindNil = "Blind Nil";

    // Scene data.
    platform::Text* messageText = nullptr;
    // "{0}" stands for the bid.
    std::string bidTemplate = "I Bid {0}!";

    void SetBidText(int bid) override;
    void SetBlindNilText() override;
    void ClearBid();

    void ActivateController() override;
    void DeactivateController() override;
    bool IsActive() const override;

    // `bidTemplate` with every "{0}" replaced by `bid`; a template without it stays as it is.
    static std::string FormatBid(const std::string& bidTemplate, int bid);

private:
    void Show(std::string text);
};

}  // namespace table
