/*
 * Resizes the cards under its object once per frame, in LateUpdate. The first time a card is seen,
 * its scale and distance are stored in arrivals_; later frames blend from that scale to cardScale
 * as the distance shrinks, until the card is settled. Cards no longer among the children are
 * dropped from the map.
 */
#include "scenes/card_scale_zone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/card.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"

namespace scenes {

float CardScaleZone::DistanceToZone(const engine::Card& card) const {
    const glm::vec3 local = transform()->InverseTransformPoint(card.transform()->position());
    glm::vec2 half(0.0f);
    if (const platform::RectTransform* rect = gameObject()->rectTransform())
        half = rect->size() * 0.5f;
    // For a 100 by 100 zone and a card at local (250, 0), this is (250 - 50, 0 - 50) = (200, -50),
    // raised to (200, 0): a distance of 200. Inside the rect both parts become 0.
    const glm::vec2 outside =
        glm::max(glm::abs(glm::vec2(local.x, local.y)) - half, glm::vec2(0.0f));
    return glm::length(outside);
}

void CardScaleZone::LateUpdate() {
    const std::vector<platform::GameObject*>& children = gameObject()->children();
    if (allSettled_ && children == lastChildren_) return;
    lastChildren_ = children;
    allSettled_ = true;
    std::vector<const engine::Card*> present;
    for (platform::GameObject* child : children) {
        auto* card = child->GetComponent<engine::Card>();
        if (card == nullptr || card->rotateRoot == nullptr) continue;
        present.push_back(card);
        platform::Transform* root = card->rotateRoot;
        const float current = root->localScale().x;
        auto found = arrivals_.find(card);
        if (found == arrivals_.end()) {
            found = arrivals_.emplace(card, Arrival{current, DistanceToZone(*card), false}).first;
            if (card->shadow != nullptr) card->shadow->gameObject()->SetActive(showShadows);
        }
        Arrival& arrival = found->second;
        float scale = cardScale;
        if (!arrival.settled) {
            const float left = DistanceToZone(*card);
            if (arrival.startDistance > 0.5f && left > 0.0f) {
                // With a start scale of 1, a target of 0.5 and 100 of 200 units left, t is 0.5 and
                // the scale 0.75. The clamp keeps a card that moves further away at its starting
                // scale.
                const float t = 1.0f - std::clamp(left / arrival.startDistance, 0.0f, 1.0f);
                scale = arrival.fromScale + (cardScale - arrival.fromScale) * t;
            } else {
                arrival.settled = true;
            }
        }
        if (!arrival.settled) allSettled_ = false;
        if (std::fabs(current - scale) > 1e-4f) root->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
    // Cards that left are forgotten, so their next arrival starts afresh.
    for (auto it = arrivals_.begin(); it != arrivals_.end();) {
        if (std::find(present.begin(), present.end(), it->first) == present.end())
            it = arrivals_.erase(it);
        else
            ++it;
    }
}

}  // namespace scenes
