#pragma once

#include <filesystem>

namespace platform {

// Writes what the screen shows now as a PNG file. Uses the game's renderer when there is one;
// headless, a software renderer of the screen's size paints the current frame.
class ScreenCapture {
public:
    // Replaces `path`; false (logged) when nothing could be painted or written.
    static bool SaveFrame(const std::filesystem::path& path);
};

}  // namespace platform
