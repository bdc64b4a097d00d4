/*
 * Gathers the records of registered saveables into one JSON document, commits it together with the
 * preferences, and hands stored records back by id. Save takes each entry's record from the live
 * object, from what Unregister retained, or from the cached "data" object, and a successful write
 * becomes the new cache. Reads by id fill that cache on first use; a failed read leaves it empty,
 * so the next request goes to disk again. A reader that cannot use its record reports it through
 * RecordUnusable, which can offer the one from the last good copy.
 */
#include "foundation/save_manager.h"

#include <algorithm>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/object.h"
#include "platform/player_prefs.h"
#include "platform/save_status.h"

#ifndef SPADES_VERSION
#define SPADES_VERSION "0.0.0"
#endif

namespace foundation {

using nlohmann::ordered_json;

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

void SaveManager::Register(ISaveable* saveable) {
    if (saveable == nullptr) return;
    Entry entry;
    entry.id = saveable->SaveId();
    entry.saveable = saveable;
    // The flag lets IsLive notice a destroyed object without following the pointer to it.
    if (auto* object = dynamic_cast<platform::Object*>(saveable)) entry.alive = object->AliveFlag();
    auto same = std::find_if(saveables_.begin(), saveables_.end(),
                             [&](const Entry& e) { return e.id == entry.id; });
    // Erasing drops the retained record of an earlier owner too, so from here on only the new one
    // supplies this id.
    if (same != saveables_.end()) saveables_.erase(same);
    saveables_.push_back(std::move(entry));
}

void SaveManager::Unregister(ISaveable* saveable) {
    for (Entry& entry : saveables_) {
        if (entry.saveable != saveable) continue;
        // When Save throws, nothing is retained, and the next write falls back on the loaded
        // copy's record for this id, if there is one.
        try {
            entry.retained = saveable->Save();
        } catch (const std::exception& error) {
            platform::Log::Error("[SaveManager] Could not take the final record of \"" + entry.id +
                                 "\": " + error.what());
        }
        // The entry itself stays, so the id keeps its place in the write order.
        entry.saveable = nullptr;
        entry.alive.reset();
    }
}

// A saveable that is not a platform::Object has no flag and counts as live until it is
// unregistered, so it must unregister before it is freed.
bool SaveManager::IsLive(const Entry& entry) const {
    if (entry.saveable == nullptr) return false;
    return entry.alive == nullptr || *entry.alive;
}

bool SaveManager::Save() {
    // Set before the commit so the version goes to disk in the same change as the records.
    platform::PlayerPrefs::SetString("version", SPADES_VERSION);
    // The records first: a saveable may put what belongs with its record into the preferences
    // (the game puts the statistics it counted), and all of it is written as one change.
    ordered_json data = ordered_json::object();
    // Only ids in this list reach the file: a stored record whose id was never registered is not
    // carried over.
    for (const Entry& entry : saveables_) {
        if (IsLive(entry)) {
            try {
                data[entry.id] = entry.saveable->Save();
            } catch (const std::exception& error) {
                // A half-built file would lose that record: keep the old file instead.
                platform::Log::Error("[SaveManager] Save skipped: record \"" + entry.id +
                                     "\" failed: " + error.what());
                platform::SaveStatus::ReportFailure("the record \"" + entry.id + "\" failed");
                return false;
            }
        } else if (entry.retained) {
            data[entry.id] = *entry.retained;
        } else if (loadedSave_ && loadedSave_->contains(entry.id)) {
            // Gone without handing over a record: keep what the file had.
            data[entry.id] = (*loadedSave_)[entry.id];
        }
    }
    ordered_json file = ordered_json::object();
    file["data"] = data;
    // Invalid UTF-8 in a record is replaced rather than thrown on, so one bad string cannot stop
    // the save.
    const std::string text = file.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    if (!platform::PlayerPrefs::SaveWith(kFileName, text)) {
        // A full disk fails every save: one line for the run of failures, not one a hand; an
        // unusable data folder has said so once already.
        if (!writeFailing_ && !platform::DataFolder::KnownUnusable(SaveFilePath()))
            platform::Log::Error(
                "[SaveManager] The save file was not written; the previous one is kept");
        writeFailing_ = true;
        return false;
    }
    writeFailing_ = false;
    // What is on disk now; a later read must not go back to an older state.
    loadedSave_ = std::move(data);
    return true;
}

namespace {

// A missing or null "data" passes as an empty save; [1,2,3] or {"data":5} does not, which makes
// the file count as damaged.
bool IsSaveFile(const ordered_json& doc) {
    if (!doc.is_object()) return false;
    auto data = doc.find("data");
    return data == doc.end() || data->is_null() || data->is_object();
}

ordered_json DataOf(ordered_json&& file) {
    auto data = file.find("data");
    if (data == file.end() || data->is_null()) return ordered_json::object();
    return std::move(*data);
}

}  // namespace

bool SaveManager::LoadSave() {
    // Cleared first, so a failed read leaves no records of an earlier one behind, and a newly read
    // file may be kept aside again.
    loadedSave_.reset();
    lastGoodSave_.reset();
    keptAside_ = false;
    // A damaged file is set aside and the last good copy serves; see StoredDocument.
    const platform::StoredDocument document = Document();
    std::optional<ordered_json> file = document.Read(IsSaveFile);
    if (!file) return false;
    loadedSave_ = DataOf(std::move(*file));
    if (std::optional<ordered_json> older = document.ReadLastGood(IsSaveFile))
        lastGoodSave_ = DataOf(std::move(*older));
    return true;
}

platform::StoredDocument SaveManager::Document() const {
    return platform::StoredDocument(SaveFilePath(), "[SaveManager]");
}

std::optional<std::string> SaveManager::LoadSave(const std::string& saveId) {
    if (!loadedSave_ && !LoadSave()) return std::nullopt;
    auto it = loadedSave_->find(saveId);
    if (it == loadedSave_->end()) return std::nullopt;
    return it->dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

platform::WriteJournal::Reader SaveManager::JournalReader() {
    return {kFileName, IsSaveFile};
}

std::string SaveManager::SaveFilePath() const {
    return platform::DataFolder::Path().string() + "/" + kFileName;
}

std::vector<std::string> SaveManager::SaveIds() const {
    std::vector<std::string> ids;
    for (const Entry& entry : saveables_)
        ids.push_back(entry.id);
    return ids;
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveManager::OnDestroy() {
    Save();
}

bool SaveManager::RecordUnusable(const std::string& saveId, const std::string& why,
                                 const std::function<bool(const std::string&)>& useOlder) {
    std::string line = "[SaveManager] Record \"" + saveId + "\" could not be read: " + why;
    if (!keptAside_) {
        // Set even if the copy then fails, so it is tried once per read and not at each bad
        // record.
        keptAside_ = true;
        const std::filesystem::path copy = Document().KeepCopy();
        if (!copy.empty()) line += "; the file is kept as " + copy.string();
    }
    bool used = false;
    if (useOlder && lastGoodSave_ && lastGoodSave_->contains(saveId)) {
        const ordered_json& older = (*lastGoodSave_)[saveId];
        // An older record equal to the current one would fail in the same way, so it is not
        // offered: with {"Round":1} in both files the result is false.
        const bool differs =
            !loadedSave_ || !loadedSave_->contains(saveId) || (*loadedSave_)[saveId] != older;
        used =
            differs && useOlder(older.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
    }
    if (useOlder) {
        const std::string lastGood = Document().LastGoodPath().string();
        line += used ? "; the one of the last good copy " + lastGood + " serves"
                     : "; the last good copy " + lastGood + " has no other";
    }
    platform::Log::Error(line);
    return used;
}

}  // namespace foundation
