/*
 * Forwards the table's screenshot and share requests: the capture routine comes from
 * ScreenshotMaker and is handed back for the caller to run, and Share packs title, text and file
 * for the platform sheet.
 */
#include "services/share_service.h"

#include "platform/share_sheet.h"
#include "services/screenshot_maker.h"

namespace services {

platform::Routine ShareService::CaptureScreenshot(std::function<void(std::string)> onPath) {
    return ScreenshotMaker::CaptureScreenshot(std::move(onPath));
}

void ShareService::Share(const std::string& title, const std::string& text,
                         const std::string& filePath) {
    platform::ShareSheet::Share({title, text, filePath});
}

}  // namespace services
