#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// One typed parameter of an analytics send.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    static AnalyticsParameter Text(std::string name, std::string value);
    static AnalyticsParameter Integer(std::string name, std::int64_t value);
    static AnalyticsParameter Number(std::string name, double value);
    // "string", "int" or "double".
    const char* TypeName() const;
};

// Where the analytics stand-ins put what they send: one JSON object per line in
// analytics.jsonl in the data folder:
//   {"service":..,"kind":..,"name":..,"params":[{"name":..,"type":..,"value":..}],
//    "value":1.5,"time":"2026-12-26T08:00:00"}
// "value" only where the send carries one; "time" is local time. Texts are UTF-8 (invalid bytes
// become U+FFFD). A line is written whole or not at all; a failed write is logged and dropped;
// nothing here throws. Before a line would take the file past kRotateBytes it becomes
// analytics.jsonl.1 (replacing the one before) and a new file starts.
class AnalyticsLog {
public:
    static constexpr std::uintmax_t kRotateBytes = 1u << 20;

    static void Append(std::string_view service, std::string_view kind, std::string_view name,
                       const std::vector<AnalyticsParameter>& params,
                       std::optional<double> value = std::nullopt) noexcept;
    // The line Append writes, without the line feed.
    static std::string FormatLine(std::string_view service, std::string_view kind,
                                  std::string_view name,
                                  const std::vector<AnalyticsParameter>& params,
                                  std::optional<double> value);

    // Replaces the file (tests); empty: analytics.jsonl in the data folder. The previous
    // generation is the same path with ".1" added.
    static void SetPath(std::filesystem::path path);
    static std::filesystem::path Path();
    // Lines written and lines lost since the start.
    static long long WrittenCount();
    static long long FailedCount();
};

}  // namespace platform
