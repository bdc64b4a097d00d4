/*
 * Filters log lines by level and sends each to the sink if one is set, otherwise to stderr. The
 * three level helpers and Once all end in Write, which reads its limits and its sink from one
 * state shared by the whole process. ScopedLogCapture works by changing that same state for its
 * lifetime.
 */
#include "platform/log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace platform {

namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    LogLevel terminal = LogLevel::Warning;
    std::set<std::string> said;
};

// Built on first use, so a line logged while other globals are still being constructed finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& state = State();
    if (static_cast<int>(level) < static_cast<int>(state.minimum)) return;
    if (state.sink) {
        // A sink that throws must not take the caller down with it.
        try {
            state.sink(level, message);
        } catch (...) {
        }
        // With a sink set the terminal level is not consulted: by default an Info line reaches a
        // sink but not stderr.
        return;
    }
    if (static_cast<int>(level) < static_cast<int>(state.terminal)) return;
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
}

void Log::Once(LogLevel level, const std::string& message) {
    // The text alone is the key: the same message at another level counts as said, as does one
    // that Write then drops for its level.
    if (State().said.insert(message).second) Write(level, message);
}

void Log::ForgetOnce() {
    State().said.clear();
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}
void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    return State().minimum;
}
void Log::SetTerminalLevel(LogLevel level) {
    State().terminal = level;
}
LogLevel Log::TerminalLevel() {
    return State().terminal;
}

ScopedLogCapture::ScopedLogCapture() : previousLevel_(Log::MinimumLevel()) {
    Log::SetMinimumLevel(LogLevel::Info);
    // The sink points at this object, so the destructor has to remove it before lines_ goes away.
    Log::SetSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(nullptr);
    Log::SetMinimumLevel(previousLevel_);
}

int ScopedLogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Line& line : lines_)
        n += line.level == level ? 1 : 0;
    return n;
}

int ScopedLogCapture::CountText(const std::string& text) const {
    int n = 0;
    for (const Line& line : lines_)
        n += line.text == text ? 1 : 0;
    return n;
}

int ScopedLogCapture::CountContaining(const std::string& part) const {
    int n = 0;
    for (const Line& line : lines_)
        n += line.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace platform
