#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Leveled log. Lines go to stderr unless a sink is set (tests capture them). The terminal shows
// warnings and errors only, unless it is asked for more: a game started from a terminal says
// nothing while all is well.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);
    // Writes `message` only the first time it comes this session: a problem that every frame or
    // every file meets again is said once.
    static void Once(LogLevel level, const std::string& message);
    // Forgets what Once said (a new data folder starts a new session of problems).
    static void ForgetOnce();

    // Replaces the stderr output; an empty sink restores stderr.
    static void SetSink(Sink sink);
    // Lines below this level are dropped (sink included).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Lines below this level are kept off stderr (a sink still gets them); Warning by default.
    static void SetTerminalLevel(LogLevel level);
    static LogLevel TerminalLevel();
};

// Captures log lines for the life of the object (tests).
class ScopedLogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    int Count(LogLevel level) const;
    // Number of lines equal to `text`.
    int CountText(const std::string& text) const;
    // Number of lines containing `part`.
    int CountContaining(const std::string& part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    LogLevel previousLevel_;
};

}  // namespace platform
