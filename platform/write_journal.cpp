#include "platform/write_journal.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/save_status.h"
#include "platform/stored_document.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Far above two stored documents, and what the bounded reader takes; anything bigger is not a
// journal of ours.
constexpr std::uintmax_t kMaxJournalBytes = Json::kMaxBytes;

// Only plain names of the folder itself: a journal read back must not reach anywhere else.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name == WriteJournal::kFileName) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

bool Apply(const fs::path& folder, const std::vector<WriteJournal::Change>& changes) {
    // Each file with its last good copy, so the copies too are of one moment.
    for (const WriteJournal::Change& change : changes) {
        if (!StoredDocument(folder / change.name, "WriteJournal").Write(change.text)) return false;
    }
    std::error_code ec;
    fs::remove(folder / WriteJournal::kFileName, ec);
    return true;
}

void SetAside(const fs::path& journal, const std::string& why) {
    fs::path aside = journal;
    aside += ".damaged";
    std::error_code ec;
    fs::rename(journal, aside, ec);
    Log::Warning("WriteJournal: " + journal.string() + " " + why + "; set aside as " +
                 aside.filename().string() + ", the files stay as they were");
}

}  // namespace

bool WriteJournal::IsLeftoverTemp(const std::string& fileName) {
    constexpr std::string_view kMark = ".tmp-";
    constexpr std::size_t kRandom = 6;  // mkstemp's XXXXXX
    if (fileName.size() < 1 + 1 + kMark.size() + kRandom || fileName.front() != '.') return false;
    const std::size_t mark = fileName.size() - kRandom - kMark.size();
    if (fileName.compare(mark, kMark.size(), kMark) != 0) return false;
    return std::all_of(fileName.end() - kRandom, fileName.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool WriteJournal::Commit(const fs::path& folder, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (!IsPlainName(change.name)) {
            Log::Error("WriteJournal: refused to write \"" + change.name + "\"");
            return false;
        }
        // A file that may not be replaced this session (said once) fails the change before
        // anything is written; a journal left behind would replace it at the next start.
        if (DataFolder::KnownUnusable(folder / change.name)) return false;
    }
    // One file changes atomically by itself.
    if (changes.size() == 1) return Apply(folder, changes);
    ordered_json files = ordered_json::array();
    for (const Change& change : changes)
        files.push_back(ordered_json{{"name", change.name}, {"text", change.text}});
    const ordered_json journal{{"files", std::move(files)}};
    if (!Files::WriteAtomic(folder / kFileName,
                            journal.dump(-1, ' ', false, ordered_json::error_handler_t::replace)))
        return false;
    // Changed from here on: should a file fail now, the journal finishes the change at start.
    return Apply(folder, changes);
}

void WriteJournal::Recover(const fs::path& folder) {
    for (const fs::path& written : DataFolder::WrittenFolders(folder)) {
        std::error_code ec;
        for (fs::directory_iterator it(written, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Only files: a link of that name goes nowhere it points.
            std::error_code typeError;
            if (IsLeftoverTemp(name) &&
                it->symlink_status(typeError).type() == fs::file_type::regular) {
                std::error_code removeError;
                fs::remove(it->path(), removeError);
            }
        }
    }

    const fs::path path = folder / kFileName;
    const Files::ReadResult read = Files::Read(path, kMaxJournalBytes);
    switch (read.problem) {
        case Files::Problem::kNone:
        case Files::Problem::kFailed:
            break;
        case Files::Problem::kMissing:
            return;
        case Files::Problem::kNotRegular:
            // Not a change of ours: as if there were none, and never followed or waited on.
            Log::Once(LogLevel::Error, Files::RefusedLine(path, read.problem, read.why));
            return;
        case Files::Problem::kDenied:
            // A change that happened but cannot be read: whatever the game wrote now, the
            // journal would undo at a start that can read it. Nothing is kept this session.
            DataFolder::StopKeeping(path.string() + " " + read.why);
            SaveStatus::ReportProblem("WriteJournal: " + path.string() + " " + read.why +
                                          "; the change it holds is left as it is",
                                      SaveStatus::Cause::kUnreadable);
            return;
        case Files::Problem::kTooLarge:
            SetAside(path, "is too large");
            return;
    }
    const std::optional<std::string>& text = read.text;
    const std::optional<json> parsed = text ? Json::Parse(*text) : std::nullopt;
    std::vector<Change> changes;
    bool sound =
        parsed && parsed->is_object() && parsed->contains("files") && (*parsed)["files"].is_array();
    if (sound) {
        for (const json& entry : (*parsed)["files"]) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                !entry.contains("text") || !entry["text"].is_string() ||
                !IsPlainName(entry["name"].get<std::string>())) {
                sound = false;
                break;
            }
            changes.push_back({entry["name"].get<std::string>(), entry["text"].get<std::string>()});
        }
    }
    if (!sound) {
        SetAside(path, "is damaged");
        return;
    }
    if (Apply(folder, changes)) {
        Log::Info("WriteJournal: finished a change a stop had interrupted");
    } else {
        Log::Error(
            "WriteJournal: could not finish the interrupted change; it is kept for the "
            "next start");
    }
}

}  // namespace platform
