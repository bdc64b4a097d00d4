#include "platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/log.h"

namespace platform {

namespace {

bool launching = false;

// Openers that were started and have not been waited for.
std::vector<pid_t>& Started() {
    static std::vector<pid_t> started;
    return started;
}

void ReapFinished() {
    auto& started = Started();
    started.erase(std::remove_if(started.begin(), started.end(),
                                 [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                  started.end());
}

// How long xdg-open is given to say that it could not open the link (no program for it, or
// the program failed); one still running by then has handed the link on.
constexpr auto kOpenerVerdictWait = std::chrono::seconds(1);
constexpr auto kOpenerPoll = std::chrono::milliseconds(10);

// xdg-open with the link as its one argument, never through a shell. False when it could not
// be started at all (missing, or the link longer than the system takes for one argument) or
// when it soon exits with a failure of its own; one still at work counts as opened and is
// reaped later.
bool Launch(const std::string& url) {
    ReapFinished();
    std::string program = "xdg-open";
    std::vector<char> link(url.begin(), url.end());
    link.push_back('\0');
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning(std::string("[UrlOpener] the link could not be opened: xdg-open: ") +
                     std::strerror(error));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kOpenerVerdictWait;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            Log::Warning("[UrlOpener] the link could not be opened: xdg-open " +
                         (WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                            : std::string("was stopped by a signal")));
            return false;
        }
        if (done < 0 && errno != EINTR) return true;  // not ours to wait for any more
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kOpenerPoll);
    }
    Started().push_back(pid);
    return true;
}

std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // The casts matter: tolower is undefined for negative values other than EOF, which a plain
        // char can hold.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    const bool schemeOk = (StartsWithNoCase(url, "https://") && url.size() > 8) ||
                          (StartsWithNoCase(url, "http://") && url.size() > 7) ||
                          (StartsWithNoCase(url, "mailto:") && url.size() > 7);
    if (!schemeOk) return false;
    // A link is data for the opener: nothing in it may split it or end it early.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Covers the control characters, the space and delete; bytes from 0x80 up pass.
        return u <= 0x20 || u == 0x7f;
    });
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("[UrlOpener] refused a link that is not http, https or mailto");
        return false;
    }
    // A long run may open links without end (an explorer tapping a link over and over): only
    // the last few are kept.
    std::vector<std::string>& opened = OpenedList();
    if (opened.size() >= UrlOpener::kKeptLinks)
        opened.erase(opened.begin(), opened.end() - (UrlOpener::kKeptLinks - 1));
    opened.push_back(url);
    if (!launching) {
        Log::Info("[UrlOpener] would open " +
                  url.substr(0, std::min<std::size_t>(url.size(), 120)));
        return true;
    }
    return Launch(url);
}

void UrlOpener::SetLaunching(bool value) {
    launching = value;
}

bool UrlOpener::Launching() {
    return launching;
}

const std::vector<std::string>& UrlOpener::Opened() {
    return OpenedList();
}

void UrlOpener::Reset() {
    OpenedList().clear();
    launching = false;
}

}  // namespace platform
