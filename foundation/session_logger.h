#pragma once

#include <filesystem>
#include <string>

namespace foundation {

// In-memory text log of the hands played since the application started. Never cleared and
// never written by itself; the program writes it at exit when asked to (--session-log).
class SessionLogger {
public:
    // Appends `str` and a line feed.
    static void Log(const std::string& str);
    // Appends a line feed, then `str` and a line feed: each entry of the hand log starts on a
    // line of its own after a blank one.
    static void LogLine(const std::string& str);
    static const std::string& GetLog();
    // Writes the whole log to `path` (atomically); false when that failed (logged).
    static bool WriteTo(const std::filesystem::path& path);
};

}  // namespace foundation
