/*
 * Keeps the player's game options, seeding three of them from remote configuration until a
 * persistent preference flag says that phase is over. The match score, card confirmation and
 * sandbag penalty accessors consult that flag on each call, so reading them can change the object.
 * CopyForGame goes through these accessors and then sets the flag, after which the fields alone
 * decide. The JSON functions work on the fields directly and neither read nor set the flag.
 */
#include "engine/spades_settings.h"

#include "engine/json_fields.h"
#include "foundation/firebase_initializer.h"
#include "platform/number_text.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

std::string RemoteValue(const std::string& key, const std::string& def) {
    return foundation::FirebaseInitializer::Get(key, def);
}

constexpr const char* kFetchedKey = "spades_settings_fetched_remote";
constexpr const char* kFanKey = "IsFanFormation";

}  // namespace

int ParseInvariantInt(const std::string& text) {
    return platform::ParseInt(text).value_or(0);
}

int NormalizeMatchScore(int value) {
    return (value == 250 || value == 500 || value == 750) ? value : 500;
}

// While the flag is unset, each call overwrites the field, so a value given to SetMatchScore lasts
// only once the flag is set. Remote text "300" or "abc" both end as 500, the latter by way of 0.
int SpadesSettings::MatchScore() {
    if (!IsFetchedRemoteSettings()) {
        matchScore = NormalizeMatchScore(ParseInvariantInt(RemoteValue("match_score", "500")));
    }
    return matchScore;
}

bool SpadesSettings::ConfirmCardSelection() {
    if (!IsFetchedRemoteSettings()) {
        // Only the number 1 turns the option on; "2" reads as off.
        confirmCardSelection = ParseInvariantInt(RemoteValue("card_confirmation", "0")) == 1;
    }
    return confirmCardSelection;
}

bool SpadesSettings::SandbagPenalty() {
    if (!IsFetchedRemoteSettings()) {
        sandbagPenalty = ParseInvariantInt(RemoteValue("sandbag_penalty", "0")) == 1;
    }
    return sandbagPenalty;
}

SpadesSettings SpadesSettings::CopyForGame(SpadesSettings& source) {
    SpadesSettings copy;
    copy.matchScore = source.MatchScore();
    copy.blindNil = source.blindNil;
    copy.confirmCardSelection = source.ConfirmCardSelection();
    copy.difficultyLevel = source.difficultyLevel;
    copy.playedCards = source.playedCards;
    copy.bidHint = source.bidHint;
    copy.playHint = source.playHint;
    copy.sandbagPenalty = source.SandbagPenalty();
    // Must follow the three accessor calls above: with the flag set earlier they would return the
    // stored fields and skip the remote values.
    if (!IsFetchedRemoteSettings()) SetIsFetchedRemoteSettings(true);
    return copy;
}

bool SpadesSettings::IsFetchedRemoteSettings() {
    return platform::PlayerPrefs::GetInt(kFetchedKey, 0) == 1;
}

void SpadesSettings::SetIsFetchedRemoteSettings(bool value) {
    platform::PlayerPrefs::SetInt(kFetchedKey, value ? 1 : 0);
}

bool SpadesSettings::IsFanFormation() {
    return platform::PlayerPrefs::GetInt(kFanKey, 1) == 1;
}

void SpadesSettings::SetIsFanFormation(bool value) {
    platform::PlayerPrefs::SetInt(kFanKey, value ? 1 : 0);
}

void to_json(nlohmann::ordered_json& j, const SpadesSettings& s) {
    j = nlohmann::ordered_json::object();
    j["matchScore"] = s.matchScore;
    j["blindNil"] = s.blindNil;
    j["confirmCardSelection"] = s.confirmCardSelection;
    j["difficultyLevel"] = static_cast<int>(s.difficultyLevel);
    j["sandbagPenalty"] = s.sandbagPenalty;
    j["playedCards"] = s.playedCards;
    j["bidHint"] = s.bidHint;
    j["playHint"] = s.playHint;
}

void from_json(const nlohmann::ordered_json& j, SpadesSettings& s) {
    // Clears whatever the target held, so a member that can't be read falls back to the default
    // and not to an old value.
    s = SpadesSettings{};
    // Member by member: a bad member keeps a new record's value, the others are the player's.
    JsonLenientRecord r(j, "GameSettings");
    r.Int("matchScore", s.matchScore);
    // Also covers a missing member: the default 0 becomes 500.
    s.matchScore = NormalizeMatchScore(s.matchScore);
    r.Bool("blindNil", s.blindNil);
    r.Bool("confirmCardSelection", s.confirmCardSelection);
    // Read as a plain integer so the range is checked before the cast; a stored 7 gives Easy.
    std::int32_t level = 0;
    r.Int("difficultyLevel", level);
    s.difficultyLevel = (level >= 0 && level <= 2) ? static_cast<engine::DifficultyLevel>(level)
                                                   : engine::DifficultyLevel::Easy;
    r.Bool("sandbagPenalty", s.sandbagPenalty);
    r.Bool("playedCards", s.playedCards);
    r.Bool("bidHint", s.bidHint);
    r.Bool("playHint", s.playHint);
}

}  // namespace engine
