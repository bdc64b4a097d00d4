#pragma once

#include <string>

#include "platform/component.h"

namespace platform {
class Text;
}  // namespace platform

namespace table {

// A seat's speech bubble that says what it bid.
class BidMessageController : public platform::Component {
public:
    // Shared text of every bubble for a blind-nil bid.
    static constexpr const char* blindNil = "Blind Nil";

    // Scene data.
    platform::Text* messageText = nullptr;
    // "{0}" stands for the bid.
    std::string bidTemplate = "I Bid {0}!";

    void SetBidText(int bid);
    void SetBlindNilText();
    void ClearBid();

    void ActivateController();
    void DeactivateController();
    bool IsActive() const;

    // `bidTemplate` with every "{0}" replaced by `bid`; a template without it stays as it is.
    static std::string FormatBid(const std::string& bidTemplate, int bid);

private:
    void Show(std::string text);
};

}  // namespace table
