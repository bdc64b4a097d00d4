/*
 * Captures the screen twice through the share service, checks the files written, and then shares
 * one of them. A red dialog fills a small screen, so a correct picture can be recognised from its
 * centre pixel. The captures are coroutines that finish at the end of a frame, so nothing is
 * reported until RunFrame.
 */
#include "services/share_service.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "platform/render/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/screenshot_maker.h"
#include "services/services_test_support.h"

namespace services {
namespace {

class ShareServiceTest : public testing::ServicesTest {};

TEST_F(ShareServiceTest, EachCaptureWritesANewPngOfWhatTheScreenShows) {
    // Screen and canvas have the same size, so one canvas unit is one pixel and the dialog covers
    // the whole picture.
    platform::Screen::SetSize(64, 48);
    platform::Canvas::SetScreenSize(glm::vec2(64.0f, 48.0f));
    platform::GameObject* canvas = platform::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* dialog = platform::GameObject::Create("Dialog", canvas, true);
    dialog->GetComponent<platform::RectTransform>()->SetSizeDelta(glm::vec2(64.0f, 48.0f));
    dialog->AddComponent<platform::Image>()->SetColor(platform::Color32(220, 20, 20));

    auto* share = canvas->AddComponent<ShareService>();
    std::vector<std::string> paths;
    std::function<void(std::string)> onPath = [&](std::string path) { paths.push_back(path); };
    // Both captures run in the same frame, so the two files can differ in name only if each gets
    // its own GUID.
    share->StartCoroutine(share->CaptureScreenshot(onPath));
    share->StartCoroutine(share->CaptureScreenshot(onPath));
    EXPECT_TRUE(paths.empty()) << "the screen is read at the end of the frame";
    RunFrame();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]);
    // regex_match must fit the whole file name, so extra characters before or after the GUID fail
    // too.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png");
    for (const std::string& path : paths) {
        const std::filesystem::path file(path);
        EXPECT_EQ(file.parent_path(), data_.path());
        EXPECT_TRUE(std::regex_match(file.filename().string(), guid)) << path;
        const platform::Bitmap picture = platform::Bitmap::Load(path);
        ASSERT_TRUE(picture);
        // The middle of the 64 by 48 picture. The limits leave some room around the dialog's red
        // of 220 and green of 20.
        const platform::Rgba centre = picture.PixelAt(32, 24);
        EXPECT_GT(centre.r, 200) << "the dialog is in the picture";
        EXPECT_LT(centre.g, 60);
    }

    // The path must reach the share sheet unchanged, together with the title.
    share->Share("I WIN this game.", "You can try to win too. ", paths[0]);
    ASSERT_EQ(platform::ShareSheet::Shared().size(), 1u);
    EXPECT_EQ(platform::ShareSheet::Shared()[0].file, paths[0]);
    EXPECT_EQ(platform::ShareSheet::Shared()[0].title, "I WIN this game.");
}

}  // namespace
}  // namespace services
