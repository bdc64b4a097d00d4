#include "engine/spades_settings.h"

#include <cctype>
#include <climits>
#include <utility>

#include "engine/json_fields.h"
#include "platform/player_prefs.h"

namespace engine {

namespace {

SpadesSettings::RemoteSource& Remote() {
    static SpadesSettings::RemoteSource source;
    return source;
}

std::string RemoteValue(const std::string& key, const std::string& def) {
    const auto& source = Remote();
    if (!source) return def;
    try {
        return source(key, def);
    } catch (...) {
        return def;
    }
}

constexpr const char* kFetchedKey = "spades_settings_fetched_remote";
constexpr const char* kFanKey = "IsFanFormation";

}  // namespace

void SpadesSettings::SetRemoteSource(RemoteSource source) {
    Remote() = std::move(source);
}

int ParseInvariantInt(const std::string& text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digitsStart = i;
    long long value = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
        ++i;
    }
    if (i == digitsStart) return 0;
    while (i < n && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i != n) return 0;
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

int NormalizeMatchScore(int value) {
    return (value == 250 || value == 500 || value == 750) ? value : 500;
}

int SpadesSettings::MatchScore() {
    if (!IsFetchedRemoteSettings()) {
        matchScore = NormalizeMatchScore(ParseInvariantInt(RemoteValue("match_score", "500")));
    }
    return matchScore;
}

bool SpadesSettings::ConfirmCardSelection() {
    if (!IsFetchedRemoteSettings()) {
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
    s = SpadesSettings{};
    // Member by member: a bad member keeps a new record's value, the others are the player's.
    JsonLenientRecord r(j, "GameSettings");
    r.Int("matchScore", s.matchScore);
    s.matchScore = NormalizeMatchScore(s.matchScore);
    r.Bool("blindNil", s.blindNil);
    r.Bool("confirmCardSelection", s.confirmCardSelection);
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
