#pragma once

#include "platform/event.h"

namespace menus {

// What the new-item dots watch of a collection.
class IModificationCollection {
public:
    virtual ~IModificationCollection() = default;
    // Raised whenever an item's seen state is stored.
    virtual platform::Event<>& onSetCloseState() = 0;
    // True when an unlocked item has not been seen yet.
    virtual bool CheckNewOpenItems() = 0;
};

}  // namespace menus
