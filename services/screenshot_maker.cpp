/*
 * Writes the finished frame to a freshly named PNG and hands the path to a callback.
 * CaptureScreenshot is a coroutine that waits for the frame's end, takes the file name from
 * NewGuid and reports after the save.
 */
#include "services/screenshot_maker.h"

#include <cstdint>
#include <random>

#include "platform/data_folder.h"
#include "platform/screen_capture.h"

namespace services {

std::string ScreenshotMaker::NewGuid() {
    // File names only: kept off the game's seeded source so a share never changes the play.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t parts[2] = {generator(), generator()};
    // Version 4, variant 1.
    parts[0] = (parts[0] & ~0xF000ull) | 0x4000ull;
    parts[1] = (parts[1] & ~(0xC000ull << 48)) | (0x8000ull << 48);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        const std::uint64_t word = parts[i / 16];
        // Digit 0 is the top nibble: i = 12 shifts by 12 and reads the version digit 4, and i = 16
        // starts the second word at shift 60.
        const int shift = 60 - 4 * (i % 16);
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        out += kHex[(word >> shift) & 15];
    }
    return out;
}

// The callback is a by-value parameter, so the coroutine frame keeps it alive across the wait.
platform::Routine ScreenshotMaker::CaptureScreenshot(std::function<void(std::string)> callback) {
    co_await platform::EndOfFrame{};
    const std::filesystem::path path = platform::DataFolder::Path() / (NewGuid() + ".png");
    const bool saved = platform::ScreenCapture::SaveFrame(path);
    if (callback) callback(saved ? path.string() : std::string());
}

}  // namespace services
