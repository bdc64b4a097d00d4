#include "platform/player_prefs.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/save_status.h"
#include "platform/stored_document.h"
#include "platform/write_journal.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct PrefsState {
    json values = json::object();
    // The last good copy as it was when the file was read: a write since may have replaced it.
    json lastGood = json::object();
    // The values as the file holds those that count play: as read, or as the last SaveWith
    // wrote them (all of them, as a key may be marked as counting after the file was read).
    json committed = json::object();
    // The text the file holds (as read, or as last written; none when there was no file); a
    // save that would not change it writes nothing.
    std::optional<std::string> written;
    bool keptAside = false;
    fs::path folder;
    fs::path file;
    bool loaded = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// Kept apart from the values: a key counts play whichever folder is in use.
std::set<std::string>& CountedKeys() {
    static std::set<std::string> keys;
    return keys;
}

// Invalid UTF-8 in a text value is replaced rather than failing the whole write.
std::string StoredText(const json& values) {
    return values.dump(-1, ' ', false, json::error_handler_t::replace);
}

PrefsState& Loaded() {
    PrefsState& state = State();
    const fs::path& folder = DataFolder::Path();
    if (state.loaded && state.folder.native() == folder.native()) return state;
    state.values = json::object();
    state.lastGood = json::object();
    state.keptAside = false;
    state.folder = folder;
    state.file = folder / PlayerPrefs::kFileName;
    state.loaded = true;
    const auto isObject = [](const ordered_json& doc) { return doc.is_object(); };
    const StoredDocument document(state.file, "PlayerPrefs");
    state.written.reset();
    if (auto stored = document.Read(isObject)) {
        state.values = json(std::move(*stored));
        state.written = StoredText(state.values);
    }
    if (auto older = document.ReadLastGood(isObject)) state.lastGood = json(std::move(*older));
    state.committed = state.values;
    return state;
}

// The float as the double with its shortest decimal form, so prefs.json shows 0.1 rather than
// 0.100000001490116 and reads back as exactly the same float.
double FloatToStored(float value) {
    // JSON has no form for infinity or NaN, so they are stored as 0.
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    // to_chars gives the shortest text that identifies the float: 0.1f becomes "0.1", which is
    // parsed as the double 0.1. A plain cast would give 0.10000000149.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec == std::errc()) {
        double d = 0;
        auto [ptr, ec2] = std::from_chars(buffer, end, d);
        if (ec2 == std::errc() && static_cast<float>(d) == value) return d;
    }
    return static_cast<double>(value);
}

// Only a real change needs a write.
void Store(const std::string& key, json value) {
    PrefsState& state = Loaded();
    auto it = state.values.find(key);
    if (it != state.values.end() && *it == value && it->type() == value.type()) return;
    state.values[key] = std::move(value);
}

// The values with each key that counts play as the file holds it.
json WithCommittedCounts(const PrefsState& state) {
    json values = state.values;
    for (const std::string& key : CountedKeys()) {
        const auto it = state.committed.find(key);
        if (it != state.committed.end())
            values[key] = *it;
        else
            values.erase(key);
    }
    return values;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const json& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    return Json::As<int>(*it, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store(key, json(value));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const json& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_float()) return defaultValue;
    const double stored = it->get<double>();
    // A hand-edited 1e300 does not fit a float.
    if (!std::isfinite(stored) || std::fabs(stored) > std::numeric_limits<float>::max()) {
        return defaultValue;
    }
    return static_cast<float>(stored);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // Stored as a JSON float, so 1.0f is written 1.0 and keeps its type.
    Store(key, json(FloatToStored(value)));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const json& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store(key, json(value));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Loaded().values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    Loaded().values = json::object();
}

void PlayerPrefs::CountsPlay(const std::string& key) {
    CountedKeys().insert(key);
}

bool PlayerPrefs::Save() {
    PrefsState& state = Loaded();
    const std::string text = StoredText(WithCommittedCounts(state));
    if (text == state.written) return true;
    if (!WriteJournal::Commit(state.folder, {{state.file.filename().string(), text}})) {
        SaveStatus::ReportFailure("the preferences could not be written to " + state.file.string());
        return false;
    }
    state.written = text;
    return true;
}

bool PlayerPrefs::SaveWith(const std::string& fileName, const std::string& text) {
    PrefsState& state = Loaded();
    const std::string prefs = StoredText(state.values);
    std::vector<WriteJournal::Change> changes;
    if (prefs != state.written) changes.push_back({state.file.filename().string(), prefs});
    changes.push_back({fileName, text});
    if (!WriteJournal::Commit(state.folder, changes)) {
        SaveStatus::ReportFailure("the game could not be written to " + state.folder.string());
        return false;
    }
    state.written = prefs;
    state.committed = state.values;
    return true;
}

WriteJournal::Reader PlayerPrefs::JournalReader() {
    return {kFileName, [](const ordered_json& doc) { return doc.is_object(); }};
}

bool PlayerPrefs::SalvageString(const std::string& key, const std::string& why,
                                const std::function<bool(const std::string&)>& useOlder) {
    PrefsState& state = Loaded();
    std::string line = why;
    if (!state.keptAside) {
        state.keptAside = true;
        const fs::path kept = StoredDocument(state.file, "PlayerPrefs").KeepCopy();
        if (!kept.empty()) line += "; the file is kept as " + kept.string();
    }
    const auto older = state.lastGood.find(key);
    const auto now = state.values.find(key);
    const bool differs = older != state.lastGood.end() && older->is_string() &&
                         (now == state.values.end() || *now != *older);
    const bool used = differs && useOlder && useOlder(older->get<std::string>());
    const std::string lastGood = StoredDocument(state.file, "PlayerPrefs").LastGoodPath().string();
    line += used ? "; the one of the last good copy " + lastGood + " serves"
                 : "; the last good copy " + lastGood + " has no other";
    Log::Error(line);
    return used;
}

void PlayerPrefs::Reload() {
    PrefsState& state = State();
    state.loaded = false;
    state.values = json::object();
}

}  // namespace platform
