/*
 * Runs each link through IsAllowed and Open with launching off, then compares the recorded list
 * with the accepted links, in order.
 */
#include "platform/url_opener.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(UrlOpenerTest, OnlyHttpHttpsAndMailtoLinksWithoutBlanksAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://spades.example.com/terms", true},
        {"HTTP://spades.example.com", true},
        {"mailto:help@spades.example.com?subject=Hi%20there", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"-https://x.example", false},
        {"https://x.example/a b", false},
        {"https://x.example/\nrm -rf", false},
        {"", false},
    };
    // The list and flag are process-wide, so the test starts from a cleared state and clears it
    // again at the end.
    UrlOpener::Reset();
    std::vector<std::string> opened;
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(UrlOpener::IsAllowed(url), allowed) << url;
        EXPECT_EQ(UrlOpener::Open(url), allowed) << url;
        // Refused links are left out, so the final comparison also proves that Open did not record
        // them.
        if (allowed) opened.push_back(url);
    }
    // Not launching (tests, headless): recorded only.
    EXPECT_FALSE(UrlOpener::Launching());
    EXPECT_EQ(UrlOpener::Opened(), opened);
    UrlOpener::Reset();
}

}  // namespace
}  // namespace platform
