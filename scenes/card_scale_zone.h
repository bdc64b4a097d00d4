#pragma once

#include <unordered_map>
#include <vector>

#include "platform/component.h"

namespace engine {
class Card;
}  // namespace engine

namespace platform {
class GameObject;
}  // namespace platform

namespace scenes {

// Gives the cards held by its object (its direct children) the size they have there: the
// computer seats hold their cards smaller than the player's hand and the table show them. A
// card that arrives from elsewhere changes size along its flight, in step with the distance it
// still has to go to the zone's rect, so nothing jumps; a card already inside takes the size at
// once. Acts on the card's rotate root, whose scale is the card's size everywhere, and on the
// card's shadow.
class CardScaleZone : public platform::Component {
public:
    // Scene data: the card scale inside the zone, and whether the cards cast their shadow
    // there (a tight row of backs hides it anyway, and it costs a full quad per card).
    float cardScale = 1.0f;
    bool showShadows = true;

    void LateUpdate() override;

private:
    struct Arrival {
        float fromScale = 1.0f;
        float startDistance = 0.0f;
        bool settled = false;
    };
    // How far the card's centre is from the zone's rect, in the zone's units.
    float DistanceToZone(const engine::Card& card) const;

    std::unordered_map<const engine::Card*, Arrival> arrivals_;
    // A still zone costs nothing: the work is skipped while its cards are settled and the same.
    std::vector<platform::GameObject*> lastChildren_;
    bool allSettled_ = false;
};

}  // namespace scenes
