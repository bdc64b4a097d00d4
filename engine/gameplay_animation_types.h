#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The named timings of the table. Cheering and SpadesBroken are playback speeds of their
// banners (2 plays twice as fast), all others lengths in seconds.
enum class GameplayAnimationTypes : std::int32_t {
    AnimateTeams = 0,
    Cheering = 1,
    DealDeckInterval = 2,
    DealDeckCard = 3,
    ShowCards = 4,
    BidBubbleShowScaleUp = 5,
    BidBubbleShowScaleDown = 6,
    HideBidBubbleInterval = 7,
    BidBubbleHideScaleUp = 8,
    BidBubbleHideScaleDown = 9,
    WaitBeforeMoveToDiscardPile = 10,
    ScaleInMoveToDiscardPileTime = 11,
    MoveOutDiscardPileTime = 12,
    ScaleStatsPanelOnTrick = 13,
    NextPlayerTrickInterval = 14,
    PlayCard = 15,
    SpadesBroken = 16,
    FlipCards = 17,
    DelayWaitChangeHands = 18,
};

inline constexpr int kGameplayAnimationTypeCount = 19;

std::string_view GameplayAnimationTypeName(GameplayAnimationTypes type);
std::optional<GameplayAnimationTypes> GameplayAnimationTypeFromName(std::string_view name);

}  // namespace engine
