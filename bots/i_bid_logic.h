#pragma once

namespace bots {

// Suggests a bid for a seat's current hand.
class IBidLogic {
public:
    virtual ~IBidLogic() = default;
    virtual int SelectBid() = 0;
};

}  // namespace bots
