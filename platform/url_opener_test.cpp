#include "platform/url_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>

#include "platform/log.h"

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

// A run that opens a link over and over keeps only the last few.
TEST(UrlOpenerTest, TheRecordKeepsOnlyTheLastLinks) {
    UrlOpener::Reset();
    const std::size_t opens = UrlOpener::kKeptLinks * 3 + 1;
    for (std::size_t i = 0; i < opens; ++i)
        ASSERT_TRUE(UrlOpener::Open("https://x.example/" + std::to_string(i)));
    ASSERT_EQ(UrlOpener::Opened().size(), UrlOpener::kKeptLinks);
    EXPECT_EQ(UrlOpener::Opened().front(),
              "https://x.example/" + std::to_string(opens - UrlOpener::kKeptLinks));
    EXPECT_EQ(UrlOpener::Opened().back(), "https://x.example/" + std::to_string(opens - 1));
    UrlOpener::Reset();
}

// Launching for real: true when the opener took the link, false when it could not be started
// (not installed, or a link longer than the system takes as one argument) or soon gave up on
// the link itself.
TEST(UrlOpenerTest, LaunchingReportsWhetherTheOpenerTookTheLink) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("url_opener_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A stand-in xdg-open running `body`; builtins only, as the test's PATH holds nothing else.
    const auto fakeOpener = [&dir](const std::string& body) {
        {
            std::ofstream script(dir / "xdg-open", std::ios::trunc);
            script << "#!/bin/sh\n" << body << "\n";
        }
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    };
    const char* path = std::getenv("PATH");
    const std::string savedPath = path != nullptr ? path : "";
    ::setenv("PATH", dir.c_str(), 1);
    UrlOpener::SetLaunching(true);

    const std::string link = "mailto:help@spades.example.com?subject=Hi&body=x%20y";
    fakeOpener("printf '%s' \"$1\" > \"" + (dir / "opened").string() + "\"");
    EXPECT_TRUE(UrlOpener::Open(link));
    std::string received;
    for (int wait = 0; wait < 500 && received != link; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream opened(dir / "opened");
        received.assign(std::istreambuf_iterator<char>(opened), {});
    }
    EXPECT_EQ(received, link) << "one argument, as it was";

    // xdg-open's own verdict: 3 when no program for the link is found, 4 when it failed. One
    // still at work after a while (a browser starting) has the link.
    const std::pair<const char*, bool> verdicts[] = {
        {"exit 3", false},
        {"exit 4", false},
        {"exit 0", true},
        {"exec /bin/sleep 5", true},
    };
    for (const auto& [body, opened] : verdicts) {
        fakeOpener(body);
        ScopedLogCapture capture;
        EXPECT_EQ(UrlOpener::Open(link), opened) << body;
        EXPECT_EQ(capture.Count(LogLevel::Warning), opened ? 0 : 1) << body;
    }

    EXPECT_FALSE(UrlOpener::Open("mailto:a@b.example?body=" + std::string(200 * 1024, 'a')));
    ::setenv("PATH", (dir / "nothing_here").c_str(), 1);
    EXPECT_FALSE(UrlOpener::Open(link));

    ::setenv("PATH", savedPath.c_str(), 1);
    UrlOpener::Reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
