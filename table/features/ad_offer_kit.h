#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/deck.h"
#include "platform/ui/color.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace table {

// What the ad offers of the table share: the hand re-deal of the power-hand and change-hand
// offers, and the ad badge and offer button the offers are drawn with.

// The re-deal of the hand offers. It runs on the game facade, so that closing the bid panel or
// hiding a button cannot stop it half way (which would leave the player's hand face down), and
// one runs at a time. False, and `onComplete` never runs, when none could start.
bool StartHandRedeal(engine::Deck::HandMode mode, std::function<void()> onComplete);
bool IsHandRedealRunning();

// An ad badge ("AD" on a small plate) in the top right corner of a button of `buttonSize`.
platform::GameObject* AddAdBadge(platform::GameObject* button, glm::vec2 buttonSize);
// The hidden "AdsChangeButton" of a hand offer under `root`, filling it, with its ad badge.
platform::Button* AddAdOfferButton(platform::GameObject* root, glm::vec2 size,
                                   const std::string& caption, platform::Color color);

}  // namespace table
