#include "platform/write_journal.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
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

// A 64-bit FNV-1a of the text: a journal's text that changed by a single byte since it was
// written (a bad disk block, a hand edit) is not applied.
std::string Checksum(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The journal of the folder that is still in force: every change of the folder carries its
// files until it is made durable and removed (WriteJournal::Settle).
struct InForce {
    fs::path folder;
    std::vector<WriteJournal::Change> changes;
    // Whether every file was written with its text (not yet durable: the journal is).
    bool applied = false;
};

std::optional<InForce>& Journal() {
    static std::optional<InForce> journal;
    return journal;
}

bool IsFor(const std::optional<InForce>& journal, const fs::path& folder) {
    return journal && journal->folder.native() == folder.native();
}

// Each file with its last good copy, so the copies too are of one moment. With `sync` kNone
// nothing is made durable (the journal stands in for the texts); else the contents, and the
// renames once for all of them.
bool Apply(const fs::path& folder, const std::vector<WriteJournal::Change>& changes,
           Files::Sync sync) {
    const Files::Sync each = sync == Files::Sync::kNone ? sync : Files::Sync::kData;
    for (const WriteJournal::Change& change : changes) {
        if (!StoredDocument(folder / change.name, "WriteJournal").Write(change.text, each))
            return false;
    }
    if (sync != Files::Sync::kNone) Files::SyncFolder(folder);
    return true;
}

void RemoveJournal(const fs::path& folder) {
    std::error_code ec;
    fs::remove(folder / WriteJournal::kFileName, ec);
    Journal().reset();
}

void SetAside(const fs::path& journal, const std::string& why) {
    const fs::path aside = StoredDocument(journal, "WriteJournal").MoveAside();
    Log::Warning("WriteJournal: " + journal.string() + " " + why + "; " +
                 (aside.empty() ? std::string("it could not be moved aside")
                                : "set aside as " + aside.filename().string()) +
                 ", the files stay as they were");
}

// Why the journal's texts cannot be applied, or empty when each reads as its file would.
std::string Refusal(const json& parsed, const std::vector<WriteJournal::Reader>& readers,
                    std::vector<WriteJournal::Change>& changes) {
    if (!parsed.is_object() || !parsed.contains("files") || !parsed["files"].is_array())
        return "is damaged";
    for (const json& entry : parsed["files"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("text") || !entry["text"].is_string() ||
            !IsPlainName(entry["name"].get<std::string>()))
            return "is damaged";
        WriteJournal::Change change{entry["name"].get<std::string>(),
                                    entry["text"].get<std::string>()};
        const auto reader = std::find_if(readers.begin(), readers.end(),
                                         [&](const auto& r) { return r.name == change.name; });
        if (reader == readers.end()) return "names a file it may not change, " + change.name;
        // Journals from before the checksum have none; their texts are still read through.
        const auto sum = entry.find("fnv1a64");
        if (sum != entry.end() && (!sum->is_string() || *sum != Checksum(change.text)))
            return "holds a damaged text for " + change.name;
        const std::optional<ordered_json> doc = Json::ParseOrdered(change.text);
        if (!doc || (reader->accept && !reader->accept(*doc)))
            return "holds a text for " + change.name + " that does not read";
        changes.push_back(std::move(change));
    }
    return {};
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
    // The files of a journal in force go along at their texts, or the new one would drop them.
    std::vector<Change> all = changes;
    if (IsFor(Journal(), folder)) {
        for (const Change& older : Journal()->changes) {
            const bool replaced = std::any_of(
                all.begin(), all.end(), [&](const Change& c) { return c.name == older.name; });
            if (!replaced) all.push_back(older);
        }
    }
    // No write over a damaged file that could not be set aside, the journal's own included.
    for (const Change& change : all) {
        if (StoredDocument(folder / change.name, "WriteJournal").Held()) return false;
    }
    if (StoredDocument(folder / kFileName, "WriteJournal").Held()) return false;
    // One file changes atomically by itself, unless a journal in force holds an older text of
    // it: that journal would bring the older text back at the next read and at the quit.
    if (all.size() == 1 && !IsFor(Journal(), folder)) return Apply(folder, all, Files::Sync::kAll);
    ordered_json files = ordered_json::array();
    for (const Change& change : all)
        files.push_back(ordered_json{
            {"name", change.name}, {"text", change.text}, {"fnv1a64", Checksum(change.text)}});
    const ordered_json journal{{"files", std::move(files)}};
    if (!Files::WriteAtomic(folder / kFileName,
                            journal.dump(-1, ' ', false, ordered_json::error_handler_t::replace)))
        return false;
    // Changed from here on. The journal alone is durable: it stays in force until the game
    // quits (Settle), so each file is written once and synced once a session rather than at
    // every change; a stop or a failed write in between is finished from the journal.
    // The files a journal in force already wrote hold their texts: only this change is written.
    const bool carriedWritten = IsFor(Journal(), folder) && Journal()->applied;
    const bool applied = Apply(folder, carriedWritten ? changes : all, Files::Sync::kNone);
    if (!applied)
        Log::Error("WriteJournal: the change is kept in " + (folder / kFileName).string() +
                   " until it can be finished");
    Journal() = InForce{folder, std::move(all), applied};
    return true;
}

bool WriteJournal::Settle(const fs::path& folder) {
    if (!IsFor(Journal(), folder)) return true;
    const InForce& journal = *Journal();
    bool durable = true;
    if (journal.applied) {
        for (const Change& change : journal.changes) {
            const StoredDocument document(folder / change.name, "WriteJournal");
            durable = Files::SyncFile(folder / change.name) && durable;
            // The copy is made again by the next write should it be lost.
            Files::SyncFile(document.LastGoodPath());
        }
        Files::SyncFolder(folder);
    } else {
        durable = Apply(folder, journal.changes, Files::Sync::kData);
    }
    if (!durable) {
        Log::Error("WriteJournal: the change in " + (folder / kFileName).string() +
                   " could not be finished; the next start finishes it");
        return false;
    }
    RemoveJournal(folder);
    return true;
}

std::optional<std::string> WriteJournal::PendingText(const fs::path& file) {
    if (!IsFor(Journal(), file.parent_path()) || Journal()->applied) return std::nullopt;
    for (const Change& change : Journal()->changes) {
        if (change.name == file.filename().string()) return change.text;
    }
    return std::nullopt;
}

void WriteJournal::Forget() {
    Journal().reset();
}

void WriteJournal::Recover(const fs::path& folder, const std::vector<Reader>& readers) {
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
            break;
        case Files::Problem::kFailed:
            // Not damaged, only not to be read now (a disk error): the next start finishes it, and
            // until then nothing in the folder is written over the files it changes.
            StoredDocument(path, "WriteJournal")
                .Hold("cannot be read now; it is kept for the next start to finish");
            return;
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
    const std::string refusal = parsed ? Refusal(*parsed, readers, changes) : "is damaged";
    if (!refusal.empty()) {
        SetAside(path, refusal);
        return;
    }
    // A file that does not read is the player's to look at, not ours to overwrite.
    std::error_code ec;
    for (const Change& change : changes) {
        const fs::path file = folder / change.name;
        const auto reader = std::find_if(readers.begin(), readers.end(),
                                         [&](const Reader& r) { return r.name == change.name; });
        if (!fs::is_regular_file(file, ec)) continue;
        const std::optional<std::string> current = Files::ReadText(file, Json::kMaxBytes);
        const std::optional<ordered_json> doc =
            current ? Json::ParseOrdered(*current) : std::nullopt;
        if (doc && (!reader->accept || reader->accept(*doc))) continue;
        const fs::path kept = StoredDocument(file, "WriteJournal").KeepCopy();
        if (!kept.empty())
            Log::Warning("WriteJournal: " + file.string() + " is damaged; kept as " +
                         kept.string() + " before the interrupted change replaces it");
    }
    if (Apply(folder, changes, Files::Sync::kData)) {
        RemoveJournal(folder);
        Log::Info("WriteJournal: finished a change a stop had interrupted");
    } else {
        Journal() = InForce{folder, std::move(changes), false};
        Log::Error(
            "WriteJournal: could not finish the interrupted change; the game plays from it and "
            "finishes it with its next change, or at the next start");
    }
}

}  // namespace platform
