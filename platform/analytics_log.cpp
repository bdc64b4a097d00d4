#include "platform/analytics_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <utility>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace {

std::filesystem::path customPath;
long long written = 0;
long long failed = 0;
// Only the first failure of a run of failures is logged, so a full disk does not flood the log,
// and a reason already told this session is not told again.
bool failing = false;

std::string LocalTimeText() {
    const std::tm t = Clocks::Calendar().LocalNow();
    char buffer[96];
    // tm counts years from 1900 and months from 0, so tm_year 126 and tm_mon 11 print as 2026-12.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

// The file stays open between lines; it is opened again when the path changes or the file on
// disk is no longer the one held (removed, replaced).
struct OpenFile {
    FileHandle handle;
    std::filesystem::path path;
    std::uintmax_t size = 0;
    // Why the last open failed, for the one line that tells it.
    std::string why;

    int fd() const { return handle.fd(); }

    void Close() {
        handle = FileHandle();
        path.clear();
        size = 0;
    }

    bool Open(const std::filesystem::path& wanted) {
        struct stat onDisk {};
        struct stat held {};
        if (handle && path == wanted && ::lstat(wanted.c_str(), &onDisk) == 0 &&
            ::fstat(fd(), &held) == 0 && onDisk.st_ino == held.st_ino &&
            onDisk.st_dev == held.st_dev) {
            size = static_cast<std::uintmax_t>(onDisk.st_size);
            return true;
        }
        Close();
        Files::Opened opened = Files::Open(wanted, Files::Access::kAppend);
        if (!opened.file) {
            why = opened.why;
            return false;
        }
        handle = std::move(opened.file);
        path = wanted;
        if (::fstat(fd(), &held) != 0) {
            why = std::string("cannot be opened (") + std::strerror(errno) + ")";
            Close();
            return false;
        }
        size = static_cast<std::uintmax_t>(held.st_size);
        CutTornLine();
        return true;
    }

    // A stop or a full disk in the middle of a line leaves it without its line feed; the next
    // line would join onto it and both would be lost. The torn part goes.
    void CutTornLine() {
        if (size == 0) return;
        char buffer[4096];
        std::uintmax_t keep = 0;  // none found: the whole file is one torn line
        bool read = true;
        for (std::uintmax_t end = size; end > 0;) {
            const std::uintmax_t chunk = std::min<std::uintmax_t>(end, sizeof buffer);
            if (::pread(fd(), buffer, chunk, static_cast<off_t>(end - chunk)) !=
                static_cast<ssize_t>(chunk)) {
                read = false;
                break;
            }
            const char* last = static_cast<const char*>(::memrchr(buffer, '\n', chunk));
            if (last != nullptr) {
                keep = end - chunk + static_cast<std::uintmax_t>(last - buffer) + 1;
                break;
            }
            end -= chunk;
        }
        if (read && keep < size && ::ftruncate(fd(), static_cast<off_t>(keep)) == 0) size = keep;
    }

    bool Rotate(const std::filesystem::path& current) {
        std::filesystem::path previous = current;
        previous += ".1";
        if (::rename(current.c_str(), previous.c_str()) != 0) return false;
        Close();
        return Open(current);
    }

    // One write for the whole line; whatever part a failure left is taken back.
    bool Write(const std::string& line) {
        if (!Files::WriteAll(fd(), line)) {
            const int error = errno;
            if (::ftruncate(fd(), static_cast<off_t>(size)) != 0) Close();
            errno = error;
            return false;
        }
        size += line.size();
        return true;
    }
};

OpenFile file;

void ReportFailure(const std::string& why) {
    ++failed;
    if (failing) return;
    failing = true;
    Log::Once(LogLevel::Error,
              "Analytics: cannot write " + AnalyticsLog::Path().string() + ": " + why);
}

}  // namespace

AnalyticsParameter AnalyticsParameter::Text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

AnalyticsParameter AnalyticsParameter::Integer(std::string name, std::int64_t value) {
    return {std::move(name), value};
}

AnalyticsParameter AnalyticsParameter::Number(std::string name, double value) {
    return {std::move(name), value};
}

const char* AnalyticsParameter::TypeName() const {
    // The index follows the order of the variant's alternatives, so reordering them would mislabel
    // the values.
    switch (value.index()) {
        case 0:
            return "string";
        case 1:
            return "int";
        default:
            return "double";
    }
}

std::string AnalyticsLog::FormatLine(std::string_view service, std::string_view kind,
                                     std::string_view name,
                                     const std::vector<AnalyticsParameter>& params,
                                     std::optional<double> value) {
    // The ordered type keeps keys in the order they are assigned below.
    ordered_json line;
    line["service"] = std::string(service);
    line["kind"] = std::string(kind);
    line["name"] = std::string(name);
    ordered_json list = ordered_json::array();
    for (const AnalyticsParameter& p : params) {
        ordered_json entry;
        entry["name"] = p.name;
        entry["type"] = p.TypeName();
        // Stores the held alternative with its own JSON type, so -7 stays a number and is not
        // turned into text.
        std::visit([&entry](const auto& v) { entry["value"] = v; }, p.value);
        list.push_back(std::move(entry));
    }
    line["params"] = std::move(list);
    if (value) line["value"] = *value;
    line["time"] = LocalTimeText();
    // An indent of -1 keeps the object on one line, and line feeds inside texts are escaped, so
    // one line is one send. The replace handler matters because the default one throws on invalid
    // UTF-8.
    return line.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

void AnalyticsLog::Append(std::string_view service, std::string_view kind, std::string_view name,
                          const std::vector<AnalyticsParameter>& params,
                          std::optional<double> value) noexcept {
    try {
        const std::string line = FormatLine(service, kind, name, params, value) + "\n";
        const std::filesystem::path path = Path();
        // A data folder that keeps nothing said so once; its analytics are not written either.
        if (DataFolder::KnownUnusable(path)) {
            ++failed;
            return;
        }
        if (!file.Open(path)) {
            ReportFailure("it " + file.why);
            return;
        }
        if (file.size > 0 && file.size + line.size() > kRotateBytes && !file.Rotate(path)) {
            ReportFailure("cannot start a new file");
            return;
        }
        if (!file.Write(line)) {
            ReportFailure(std::string("the write failed (") + std::strerror(errno) + ")");
            return;
        }
        ++written;
        failing = false;
    } catch (const std::exception& e) {
        try {
            ReportFailure(e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            ReportFailure("unknown error");
        } catch (...) {
        }
    }
}

void AnalyticsLog::SetPath(std::filesystem::path path) {
    customPath = std::move(path);
    failing = false;
    file.Close();
}

std::filesystem::path AnalyticsLog::Path() {
    return customPath.empty() ? DataFolder::Path() / "analytics.jsonl" : customPath;
}

long long AnalyticsLog::WrittenCount() {
    return written;
}

long long AnalyticsLog::FailedCount() {
    return failed;
}

}  // namespace platform
