#pragma once

#include "platform/component.h"

namespace engine {

// What a seat needs of its bid bubble: the text of the bid and showing or hiding the bubble. The
// seat scales the bubble's transform in and out around these calls; the table supplies it.
class IBidMessageController : public platform::Component {
public:
    virtual void SetBidText(int bid) = 0;
    virtual void SetBlindNilText() = 0;

    virtual void ActivateController() = 0;
    virtual void DeactivateController() = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace engine
