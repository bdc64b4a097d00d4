#include "foundation/session_logger.h"

#include "platform/files.h"

namespace foundation {

namespace {

std::string& Buffer() {
    static std::string log;
    return log;
}

}  // namespace

void SessionLogger::Log(const std::string& str) {
    std::string& log = Buffer();
    log += str;
    log += '\n';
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

}  // namespace foundation
