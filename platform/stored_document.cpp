#include "platform/stored_document.h"

#include <system_error>
#include <utility>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/save_status.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path named = file;
    named += suffix;
    return named;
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
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside = WithSuffix(file_, ".damaged-" + std::to_string(n));
        if (fs::exists(aside, ec) || ec) continue;
        // A second name first: the document's own name is never empty while the good copy goes
        // back over it, so a stop in between loses nothing. A file system without links moves it.
        fs::create_hard_link(file_, aside, ec);
        if (ec && copy) {
            ec.clear();
            fs::copy_file(file_, aside, ec);
        } else if (ec) {
            ec.clear();
            fs::rename(file_, aside, ec);
        }
        return ec ? fs::path() : aside;
    }
    return {};
}

fs::path StoredDocument::KeepCopy() const {
    std::error_code ec;
    // A folder that is not being kept gets no new names either.
    if (DataFolder::KnownUnusable(file_) || !fs::exists(file_, ec)) return {};
    return SecondName(true);
}

std::optional<ordered_json> StoredDocument::Read(const Accept& accept) const {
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

bool StoredDocument::Write(std::string_view text) const {
    if (!Files::WriteAtomic(file_, text)) return false;
    Files::WriteAtomic(LastGoodPath(), text);
    return true;
}

}  // namespace platform
