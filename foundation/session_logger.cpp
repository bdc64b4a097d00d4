/*
 * Every entry goes to one process-wide string and, while a file is open, to its descriptor too.
 * Log does the work for both: append, write out, then trim the memory; the file is never trimmed.
 * After one failed write the stream takes nothing more until it is closed or reopened.
 */
#include "foundation/session_logger.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/log.h"

namespace foundation {

namespace {

std::string& Buffer() {
    static std::string log;
    return log;
}

struct Stream {
    int fd = -1;
    bool failed = false;
};

Stream& Out() {
    static Stream stream;
    return stream;
}

void WriteToStream(std::string_view text) {
    Stream& out = Out();
    if (out.fd < 0 || out.failed) return;
    if (!platform::Files::WriteAll(out.fd, text)) {
        out.failed = true;
        platform::Log::Error(std::string("The session log file could not be written: ") +
                             std::strerror(errno));
    }
}

}  // namespace

void SessionLogger::Log(const std::string& str) {
    std::string& log = Buffer();
    const std::size_t start = log.size();
    log += str;
    log += '\n';
    // Written before the trim, while `start` still marks this entry.
    WriteToStream(std::string_view(log).substr(start));
    // Trimmed in steps, so appending stays cheap.
    if (log.size() > 2 * kKeptBytes) {
        // Cuts after the first line feed that leaves at most kKeptBytes: at 131073 bytes the
        // search starts at index 65536, and a line feed there leaves exactly 65536. The entry's
        // own line feed ends the log, so one is always found.
        const std::size_t lineEnd = log.find('\n', log.size() - kKeptBytes - 1);
        log.erase(0, lineEnd + 1);
    }
}

void SessionLogger::LogLine(const std::string& str) {
    Log("\n" + str);
}

const std::string& SessionLogger::GetLog() {
    return Buffer();
}

bool SessionLogger::WriteTo(const std::filesystem::path& path) {
    return platform::Files::WriteAtomic(path, Buffer());
}

bool SessionLogger::StreamTo(const std::filesystem::path& path) {
    CloseStream();
    Stream& out = Out();
    out.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    out.failed = out.fd < 0;
    if (out.fd < 0) {
        platform::Log::Error("The session log could not be opened at " + path.string() + ": " +
                             std::strerror(errno));
        return false;
    }
    return true;
}

bool SessionLogger::CloseStream() {
    Stream& out = Out();
    bool ok = !out.failed;
    if (out.fd >= 0 && ::close(out.fd) != 0) ok = false;
    out.fd = -1;
    out.failed = false;
    return ok;
}

}  // namespace foundation
