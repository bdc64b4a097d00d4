/*
 * Checks a link, records it, and passes it to the desktop only while launching is on. Open asks
 * IsAllowed first, so a refused link is neither recorded nor launched. The flag and the list are
 * shared by the whole process until Reset clears both.
 */
#include "platform/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/log.h"

namespace platform {

namespace {

bool launching = false;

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
    // Recorded before the launch, so a link stays listed even when SDL fails to open it.
    OpenedList().push_back(url);
    if (!launching) {
        Log::Info("[UrlOpener] would open " +
                  url.substr(0, std::min<std::size_t>(url.size(), 120)));
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("[UrlOpener] the link could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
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
