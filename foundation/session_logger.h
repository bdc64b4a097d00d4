#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace foundation {

// Text log of the hands played since the application started. The memory keeps the most recent
// lines only (enough for a support mail of the game in progress), so a long session does not
// grow; the whole log can go to a file as it is written (--session-log).
class SessionLogger {
public:
    // The memory keeps the most recent whole lines: up to twice this many bytes, cut back to at
    // most this many when that is reached.
    static constexpr std::size_t kKeptBytes = 64 * 1024;

    // Appends `str` and a line feed.
    static void Log(const std::string& str);
    // Appends a line feed, then `str` and a line feed: each entry of the hand log starts on a
    // line of its own after a blank one.
    static void LogLine(const std::string& str);
    // The kept tail, oldest line first.
    static const std::string& GetLog();
    // Writes the kept tail to `path` (atomically); false when that failed (logged).
    static bool WriteTo(const std::filesystem::path& path);

    // From now on every line also goes to `path`, which starts empty; false (logged) when it
    // cannot be opened.
    static bool StreamTo(const std::filesystem::path& path);
    // Ends the stream; false when it could not be opened or a line could not be written.
    static bool CloseStream();
};

}  // namespace foundation
