#include "platform/stored_document.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <system_error>
#include <utility>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/save_status.h"
#include "platform/write_journal.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path named = file;
    named += suffix;
    return named;
}

// Documents held for the rest of the session.
std::set<std::string>& HeldFiles() {
    static std::set<std::string> held;
    return held;
}

}  // namespace

StoredDocument::StoredDocument(fs::path file, std::string owner)
    : file_(std::move(file)), owner_(std::move(owner)) {}

fs::path StoredDocument::LastGoodPath() const {
    return WithSuffix(file_, ".last-good");
}

std::optional<ordered_json> StoredDocument::Good(const std::optional<std::string>& text,
                                                 const Accept& accept) const {
    if (!text) return std::nullopt;
    std::optional<ordered_json> doc = Json::ParseOrdered(*text);
    if (!doc || (accept && !accept(*doc))) return std::nullopt;
    return doc;
}

fs::path StoredDocument::SecondName(bool copy) const {
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside = WithSuffix(file_, ".damaged-" + std::to_string(n));
        // Each way below takes only a name that nothing has (no file, folder or link, dangling
        // or not), so nothing is ever replaced and no link leads the copy elsewhere.
        // A second name first: the document's own name is never empty while the good copy goes
        // back over it, so a stop in between loses nothing. A file system without links moves it.
        if (::link(file_.c_str(), aside.c_str()) == 0) return aside;
        if (errno == EEXIST) continue;
        // (symlink_status reports a name that nothing has as not_found with an error set.)
        std::error_code ec;
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
        if (copy) {
            fs::copy_file(file_, aside, fs::copy_options::none, ec);
            if (!ec) return aside;
        } else if (::renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, aside.c_str(),
                               RENAME_NOREPLACE) == 0) {
            return aside;
        } else if (errno == EEXIST) {
            continue;
        }
        break;
    }
    // Better to keep nothing new than to write over the one copy of what the player had.
    Hold("is damaged and could not be set aside");
    return {};
}

void StoredDocument::Hold(const std::string& why) const {
    if (HeldFiles().insert(file_.string()).second)
        Log::Error(owner_ + ": " + file_.string() + " " + why +
                   "; it is not written again until the game starts anew");
}

fs::path StoredDocument::MoveAside() const {
    const fs::path aside = SecondName(false);
    std::error_code ec;
    if (!aside.empty()) fs::remove(file_, ec);  // it has its second name now
    return aside;
}

bool StoredDocument::Held() const {
    return HeldFiles().count(file_.string()) > 0;
}

fs::path StoredDocument::KeepCopy() const {
    std::error_code ec;
    // A folder that is not being kept gets no new names either.
    if (DataFolder::KnownUnusable(file_) || !fs::exists(file_, ec)) return {};
    return SecondName(true);
}

std::optional<ordered_json> StoredDocument::Read(const Accept& accept) const {
    // Until an interrupted change is finished, the file is what its journal holds.
    if (const std::optional<std::string> pending = WriteJournal::PendingText(file_)) {
        if (std::optional<ordered_json> doc = Good(pending, accept)) return doc;
    }
    std::error_code ec;
    const Files::ReadResult read = Files::Read(file_, Json::kMaxBytes);
    if (read.problem == Files::Problem::kMissing) return Restored(accept);
    if (read.problem == Files::Problem::kDenied) {
        // Not damaged, only out of reach: it stays as it is, and nothing replaces it this
        // session (Files::Open saw to that), so the game plays on without keeping it.
        SaveStatus::ReportProblem(
            owner_ + ": " + file_.string() + " " + read.why + "; it is left as it is",
            SaveStatus::Cause::kUnreadable);
        return std::nullopt;
    }
    const std::optional<std::string>& text = read.text;
    if (std::optional<ordered_json> doc = Good(text, accept)) {
        // A folder kept from before the copies existed gets one at once; an existing copy is
        // only ever replaced by a write.
        const fs::path lastGood = LastGoodPath();
        if (!fs::exists(lastGood, ec) && !ec) Files::WriteAtomic(lastGood, *text);
        return doc;
    }
    // A folder that is not being kept is only read: the file stays where it is.
    const fs::path aside = DataFolder::KnownUnusable(file_) ? fs::path() : SecondName(false);
    const fs::path lastGood = LastGoodPath();
    const std::optional<std::string> goodText = Files::ReadText(lastGood, Json::kMaxBytes);
    std::optional<ordered_json> good = Good(goodText, accept);
    // A link, folder, pipe or device in the file's place is said as what it is.
    const std::string what = read.problem == Files::Problem::kNotRegular ? read.why : "is damaged";
    const std::string damaged =
        owner_ + ": " + file_.string() + " " + what + "; " +
        (aside.empty() ? "it could not be moved aside" : "set aside as " + aside.string());
    if (!good) {
        Log::Error(damaged + "; no good copy at " + lastGood.string() + ", starting fresh");
        if (!aside.empty()) fs::remove(file_, ec);
        return std::nullopt;
    }
    Log::Error(damaged + "; using the last good copy " + lastGood.string());
    // In its place again, so a run that ends before its first save still finds it. Never over
    // a damaged file that could not be moved aside.
    if (!aside.empty()) Files::WriteAtomic(file_, *goodText);
    return good;
}

std::optional<ordered_json> StoredDocument::ReadLastGood(const Accept& accept) const {
    return Good(Files::ReadText(LastGoodPath(), Json::kMaxBytes), accept);
}

std::optional<ordered_json> StoredDocument::Restored(const Accept& accept) const {
    const fs::path lastGood = LastGoodPath();
    const Files::ReadResult read = Files::Read(lastGood, Json::kMaxBytes);
    if (read.problem == Files::Problem::kMissing) return std::nullopt;
    const std::optional<std::string>& goodText = read.text;
    std::optional<ordered_json> good = Good(goodText, accept);
    if (!good) {
        Log::Error(
            owner_ + ": " + file_.string() + " is missing and its last good copy " +
            lastGood.string() + " " +
            (read.problem == Files::Problem::kNone ? std::string("cannot be read") : read.why) +
            ", starting fresh");
        return std::nullopt;
    }
    Log::Error(owner_ + ": " + file_.string() + " is missing; using the last good copy " +
               lastGood.string());
    Files::WriteAtomic(file_, *goodText);
    return good;
}

bool StoredDocument::Write(std::string_view text, Files::Sync sync) const {
    if (Held()) return false;
    const Files::Sync each = sync == Files::Sync::kAll ? Files::Sync::kData : sync;
    if (!Files::WriteAtomic(file_, text, each)) return false;
    Files::WriteAtomic(LastGoodPath(), text, each);
    // One sync of the folder for both renames.
    if (sync == Files::Sync::kAll)
        Files::SyncFolder(file_.has_parent_path() ? file_.parent_path() : fs::path("."));
    return true;
}

}  // namespace platform
