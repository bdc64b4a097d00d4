#pragma once

#include <functional>
#include <string>

#include "platform/routine.h"

namespace services {

// Saves the screen as a new PNG file in the data folder.
class ScreenshotMaker {
public:
    // Waits for the end of the frame (after drawing), saves the frame as
    // <data folder>/<new GUID>.png and reports its path (empty when it could not be saved).
    static platform::Routine CaptureScreenshot(std::function<void(std::string)> callback);
    // A new random GUID in its default text form (8-4-4-4-12 lower-case hex digits).
    static std::string NewGuid();
};

}  // namespace services
