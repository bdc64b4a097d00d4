/*
 * Saves the picture from the active renderer, or from a temporary headless one that lives only for
 * the call.
 */
#include "platform/screen_capture.h"

#include "platform/input/screen.h"
#include "platform/log.h"
#include "platform/render/renderer.h"

namespace platform {

bool ScreenCapture::SaveFrame(const std::filesystem::path& path) {
    if (Renderer* renderer = Renderer::Active()) {
        // The last frame drawn already holds everything on screen.
        return renderer->SaveScreenshot(path.string());
    }
    std::unique_ptr<Renderer> painter = Renderer::CreateHeadless(Screen::width(), Screen::height());
    if (!painter) {
        Log::Warning("[ScreenCapture] no renderer to paint the frame");
        return false;
    }
    painter->Invalidate();
    // A renderer made just now has no frame to save until it draws one.
    painter->Draw();
    return painter->SaveScreenshot(path.string());
}

}  // namespace platform
