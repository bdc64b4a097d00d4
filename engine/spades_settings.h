#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/difficulty_level.h"

namespace engine {

// The player's game options (the `Spades::Settings` of the controller). One live instance
// sits in the gameplay settings; the controller takes a copy at every game start and resume,
// which fixes the options the rules depend on for that game.
class SpadesSettings {
public:
    SpadesSettings() = default;

    // The game-start copy: reads the three remote-backed options through their properties
    // (storing them in `source` as well), then marks the remote defaults as fetched.
    static SpadesSettings CopyForGame(SpadesSettings& source);

    // Stored fields, in stored order.
    int matchScore = 0;
    bool blindNil = false;
    bool confirmCardSelection = false;
    engine::DifficultyLevel difficultyLevel = engine::DifficultyLevel::Easy;
    bool sandbagPenalty = false;
    bool playedCards = false;
    bool bidHint = false;
    bool playHint = false;

    // Until the first game starts these take the remote value (FirebaseInitializer::Get, and
    // store it); afterwards the field. A remote match score other than 250, 500 or 750 reads as
    // 500.
    int MatchScore();
    bool ConfirmCardSelection();
    bool SandbagPenalty();

    bool BlindNil() const { return blindNil; }
    engine::DifficultyLevel DifficultyLevel() const { return difficultyLevel; }
    bool PlayedCards() const { return playedCards; }
    bool BidHint() const { return bidHint; }
    bool PlayHint() const { return playHint; }

    void SetMatchScore(int value) { matchScore = value; }
    void EnableBlindNil(bool value) { blindNil = value; }
    void EnableConfirmCardSelection(bool value) { confirmCardSelection = value; }
    void EnableSandbagPenalty(bool value) { sandbagPenalty = value; }
    void EnablePlayedCards(bool value) { playedCards = value; }
    void EnableBidHint(bool value) { bidHint = value; }
    void EnablePlayHint(bool value) { playHint = value; }

    // Preference "spades_settings_fetched_remote" (true only when 1).
    static bool IsFetchedRemoteSettings();
    static void SetIsFetchedRemoteSettings(bool value);
    // Preference "IsFanFormation" (default 1; true only when 1): fan or straight hand layout.
    static bool IsFanFormation();
    static void SetIsFanFormation(bool value);
};

// An integer as remote configuration writes it: optional sign and surrounding white space;
// anything else (or out of range) gives 0.
int ParseInvariantInt(const std::string& text);
// The match scores a game can be played to; anything else becomes 500.
int NormalizeMatchScore(int value);

// Every field under its field name; enumeration as a number.
void to_json(nlohmann::ordered_json& j, const SpadesSettings& s);
// Member by member; a missing or mistyped member keeps the value a new record starts with. A
// stored match score other than 250, 500 or 750 becomes 500.
void from_json(const nlohmann::ordered_json& j, SpadesSettings& s);

}  // namespace engine
