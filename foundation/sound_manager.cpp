#include "foundation/sound_manager.h"

namespace foundation {

namespace {
constexpr std::array<std::string_view, SoundManager::kSoundEventCount> kNames = {
    "PlayCard",      "DealCards",   "MoveCardToPeal",
    "SpadesBroken",  "RoundEnded",  "YouWin",
    "YouLose",       "MoveCardUp",  "MoveCardDown",
    "BidMessage",    "ShowCards",   "ButtonClick",
    "NoMusic",       "Jazz",        "Piano",
    "Relax",         "Trick",       "HigherSpadesPlayed",
    "HideBidBubble", "PrepareGame", "Cheering"};
}  // namespace

std::optional<SoundManager::SoundEvent> SoundManager::FromName(std::string_view name) {
    for (int i = 0; i < kSoundEventCount; ++i) {
        if (kNames[i] == name) return static_cast<SoundEvent>(i);
    }
    return std::nullopt;
}

std::array<int, SoundManager::kSoundEventCount>& SoundManager::Counts() {
    static std::array<int, kSoundEventCount> counts{};
    return counts;
}

void SoundManager::Play(SoundEvent se) {
    Play(se, false, 0.0f, false);
}

void SoundManager::Play(SoundEvent se, bool /*loop*/, float /*playDelay*/, bool /*mute*/) {
    const int index = static_cast<int>(se);
    if (index < 0 || index >= kSoundEventCount) return;
    ++Counts()[index];
}

int SoundManager::PlayedCount(SoundEvent se) {
    const int index = static_cast<int>(se);
    if (index < 0 || index >= kSoundEventCount) return 0;
    return Counts()[index];
}

void SoundManager::ClearPlayed() {
    Counts().fill(0);
}

}  // namespace foundation
