/*
 * Turns each analytics send into one JSON line, appends it to a file and counts what was written
 * and what was lost. Append formats the line, opens the file anew, writes and flushes, then either
 * raises the written count or goes through ReportFailure. The path override, the counters and the
 * failure flag are file-level variables shared by every caller without a lock, so calls must not
 * overlap across threads.
 */
#include "platform/analytics_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <utility>

#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace {

std::filesystem::path customPath;
long long written = 0;
long long failed = 0;
// Only the first failure of a run of failures is logged, so a full disk does not flood the log.
bool failing = false;

std::string LocalTimeText() {
    const std::tm t = Clocks::Calendar().LocalNow();
    char buffer[96];
    // tm counts years from 1900 and months from 0, so tm_year 126 and tm_mon 11 print as 2026-12.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

// Counts every lost line but logs only when the attempt before it did not fail: three failures in
// a row add 3 to the count and give one error. A successful write or SetPath ends the run.
void ReportFailure(const std::string& why) {
    ++failed;
    if (failing) return;
    failing = true;
    Log::Error("Analytics: cannot write " + AnalyticsLog::Path().string() + ": " + why);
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
        // Append mode keeps earlier lines. A missing parent folder is not created and ends in the
        // open failure below.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (!out) {
            ReportFailure("cannot open the file");
            return;
        }
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        // Forces buffered bytes out now, so that a write error shows in the stream state before
        // the line is counted.
        out.flush();
        if (!out) {
            ReportFailure("the write failed");
            return;
        }
        ++written;
        failing = false;
    } catch (const std::exception& e) {
        // ReportFailure builds strings and may throw itself; an exception leaving this noexcept
        // method would end the program.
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
    // The new file gets its own first failure logged, even if the old one was failing.
    failing = false;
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
