#pragma once

#include <functional>

#include "platform/event.h"

namespace table {

// What the bid panel relies on of the power-hand offer: it may show itself when the panel
// opens, and reports when it goes away.
class IRootPowerHandButton {
public:
    virtual ~IRootPowerHandButton() = default;
    // Shows the offer when it may be used now; true when it is shown. `onIsOver` runs when a
    // shown offer goes away.
    virtual bool TryInit(std::function<void()> onIsOver) = 0;
    virtual void Deinit() = 0;
};

// What the bid panel relies on of the change-hand offer.
class IRootChangeHandButton {
public:
    virtual ~IRootChangeHandButton() = default;
    // Shows the offer when it may be used now.
    virtual void TryInit() = 0;
    virtual void Deinit() = 0;
    virtual void Hide() = 0;
    // Raised after the offer re-dealt the hand.
    virtual platform::Event<>& OnChangeHand() = 0;
};

}  // namespace table
