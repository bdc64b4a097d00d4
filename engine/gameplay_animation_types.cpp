/*
 * Converts animation timing types to text names and back through one shared table whose index is
 * the enum's number, so a name from the first function finds its own type in the second.
 */
#include "engine/gameplay_animation_types.h"

#include <array>

namespace engine {

namespace {

// The order must follow the enum values. Too few entries would still compile and leave empty names
// at the end.
constexpr std::array<std::string_view, kGameplayAnimationTypeCount> kNames = {
    "AnimateTeams",
    "Cheering",
    "DealDeckInterval",
    "DealDeckCard",
    "ShowCards",
    "BidBubbleShowScaleUp",
    "BidBubbleShowScaleDown",
    "HideBidBubbleInterval",
    "BidBubbleHideScaleUp",
    "BidBubbleHideScaleDown",
    "WaitBeforeMoveToDiscardPile",
    "ScaleInMoveToDiscardPileTime",
    "MoveOutDiscardPileTime",
    "ScaleStatsPanelOnTrick",
    "NextPlayerTrickInterval",
    "PlayCard",
    "SpadesBroken",
    "FlipCards",
    "DelayWaitChangeHands",
};

}  // namespace

// A number outside the table gives an empty view, not an error.
std::string_view GameplayAnimationTypeName(GameplayAnimationTypes type) {
    const int i = static_cast<int>(type);
    return (i >= 0 && i < kGameplayAnimationTypeCount) ? kNames[i] : std::string_view{};
}

std::optional<GameplayAnimationTypes> GameplayAnimationTypeFromName(std::string_view name) {
    for (int i = 0; i < kGameplayAnimationTypeCount; ++i) {
        if (kNames[i] == name) return static_cast<GameplayAnimationTypes>(i);
    }
    return std::nullopt;
}

}  // namespace engine
