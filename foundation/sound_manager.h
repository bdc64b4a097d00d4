#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace foundation {

// Plays the sounds of the table and the menus. For now it only counts what was asked for, so
// the game runs without an audio device; the mixer-backed player replaces the body later.
class SoundManager {
public:
    enum class SoundEvent : std::int32_t {
        PlayCard = 0,
        DealCards = 1,
        MoveCardToPeal = 2,
        SpadesBroken = 3,
        RoundEnded = 4,
        YouWin = 5,
        YouLose = 6,
        MoveCardUp = 7,
        MoveCardDown = 8,
        BidMessage = 9,
        ShowCards = 10,
        ButtonClick = 11,
        NoMusic = 12,
        Jazz = 13,
        Piano = 14,
        Relax = 15,
        Trick = 16,
        HigherSpadesPlayed = 17,
        HideBidBubble = 18,
        PrepareGame = 19,
        Cheering = 20,
    };
    static constexpr int kSoundEventCount = 21;

    // A one-shot play.
    static void Play(SoundEvent se);
    static void Play(SoundEvent se, bool loop, float playDelay, bool mute);

    // The event of a name such as "DealCards"; none for an unknown name.
    static std::optional<SoundEvent> FromName(std::string_view name);

    // How often each sound was asked for since the last ClearPlayed (tests).
    static int PlayedCount(SoundEvent se);
    static void ClearPlayed();

private:
    static std::array<int, kSoundEventCount>& Counts();
};

}  // namespace foundation
