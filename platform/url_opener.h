#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Opens a link in the desktop's browser or mail program. Only http, https and mailto links
// are opened; anything else (or a link with control characters or blanks) is refused and
// logged. The link goes to xdg-open as one argument, never through a shell. Headless runs
// and tests only record what would have been opened.
class UrlOpener {
public:
    // Whether `url` may be opened: an http://, https:// or mailto: link (scheme in any case)
    // without control characters or blanks.
    static bool IsAllowed(const std::string& url);
    // Opens (or records) an allowed link; false when refused, when the opener could not be
    // started (not installed, or the link too long for one argument), or when it gave up on the
    // link within about a second (no program to open it with, or that program failed). Waits
    // that second at most: an opener still at work by then has taken the link.
    static bool Open(const std::string& url);

    // Recording (the default) or launching; the windowed game turns launching on.
    static void SetLaunching(bool launching);
    static bool Launching();
    // The links accepted since the last Reset, in order: the last kKeptLinks of them.
    static constexpr std::size_t kKeptLinks = 16;
    static const std::vector<std::string>& Opened();
    static void Reset();
};

}  // namespace platform
