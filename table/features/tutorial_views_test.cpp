/*
 * Checks the tutorial's widgets in two ways. The fixture tests run on a fresh engine world with no
 * renderer and look at object state: how often the bid dialog answers, and which objects
 * TutorialDisabler leaves active. The render test draws the bubble and the dialog through a
 * headless renderer and samples single pixels, with positions worked out from the layout numbers
 * in TutorialViews and PanelKit, so a change to those sizes can move a sample off its target.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/spades.h"
#include "engine/testing_data_folder.h"
#include "foundation/simple_dialog.h"
#include "foundation/text_handler.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "table/features/tutorial_disabler.h"
#include "table/features/tutorial_manager.h"
#include "table/features/tutorial_views.h"

namespace table {
namespace {

using platform::Engine;
using platform::GameObject;

class TutorialViewsTest : public ::testing::Test {
protected:
    // The world is reset on both sides of a test, so nothing leaks in from an earlier test or out
    // to a later one.
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Instance().RunFrame();
    }
    // A member of the fixture is built before SetUp and destroyed after TearDown, so the folder
    // outlives the world that the test uses.
    engine::TestingDataFolder folder_;
};

TEST_F(TutorialViewsTest, BidDialogAnswersOncePerShow) {
    GameObject* screen = GameObject::Create("Canvas", nullptr, true);
    foundation::SimpleDialog* dialog = TutorialViews::CreateBidDialog(screen);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    int answers = 0;
    // The action hides the dialog, as a real answer would; the second press below then finds it
    // inactive within the same frame.
    dialog->SubscribeOnAction([&answers, dialog] {
        ++answers;
        dialog->Hide();
    });
    dialog->gameObject()->SetActive(true);
    dialog->Show();
    Frames(30);
    // The path follows PanelKit::Dialog, which puts a "Body" inside the named window and returns
    // it as the parent for the contents.
    auto* button =
        dialog->gameObject()->Find("Window/Body/BidButton")->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    button->Press();
    EXPECT_EQ(answers, 1);
}

TEST_F(TutorialViewsTest, DisablerFlipsWhenAGameStartsAfterTheTutorial) {
    GameObject* host = GameObject::Create("Disabler", nullptr, true);
    GameObject* tutorialOnly = GameObject::Create("TutorialOnly", nullptr, true);
    GameObject* afterTutorial = GameObject::Create("AfterTutorial", nullptr, true);
    // The host is off while the fields are filled in, so the disabler has both of them by the time
    // it is activated.
    host->SetActive(false);
    auto* disabler = host->AddComponent<TutorialDisabler>();
    disabler->toEnable = {tutorialOnly};
    disabler->target = afterTutorial;
    host->SetActive(true);
    EXPECT_TRUE(tutorialOnly->activeSelf());
    EXPECT_FALSE(afterTutorial->activeSelf());

    // The flag is stored before the event is raised, and no frame runs before the checks: the flip
    // has to happen inside the raise.
    TutorialManager::SetIsTutorialDealFinished(true);
    engine::Spades::gameStartedEvent.Raise();
    EXPECT_FALSE(tutorialOnly->activeSelf());
    EXPECT_TRUE(afterTutorial->activeSelf());

    // Gone with its object: a later game start does not reach it.
    platform::Object::DestroyImmediate(host);
    // With the flag back at unfinished, a disabler that still listened would have cause to show
    // tutorialOnly again; that it stays hidden shows the listener is gone.
    TutorialManager::SetIsTutorialDealFinished(false);
    engine::Spades::gameStartedEvent.Raise();
    EXPECT_FALSE(tutorialOnly->activeSelf());
}

// A headless screen over a fresh world that, unlike the platform's render fixture, leaves the
// pictures other tests registered alone.
class Screen {
public:
    Screen() {
        Engine::Instance().Reset();
        renderer = platform::Renderer::CreateHeadless(1920, 1080);
        canvas = GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<platform::Canvas>();
    }
    ~Screen() {
        // The renderer is released before the world it drew is reset.
        renderer.reset();
        Engine::Instance().Reset();
    }
    // Both anchors are the canvas's bottom-left corner, so `center` reads as a position from that
    // corner, in the same terms as PixelAt.
    GameObject* Rect(const std::string& name, glm::vec2 center, glm::vec2 size) {
        GameObject* o = GameObject::Create(name, canvas, true);
        o->rectTransform()->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        o->rectTransform()->SetSizeDelta(size);
        o->rectTransform()->SetAnchoredPosition(center);
        return o;
    }
    // The drawn pixel at (x, y) from the bottom-left corner.
    SDL_Color PixelAt(int x, int y) {
        const platform::Bitmap frame = renderer->CaptureFrame();
        // Bitmap rows count from the top: on a frame 1080 high, y = 330 reads row 749.
        const platform::Rgba p = frame.PixelAt(x, frame.Height() - 1 - y);
        return SDL_Color{p.r, p.g, p.b, p.a};
    }
    // Pictures for people checking the look: written only when a folder is given.
    void SaveIfAsked(const std::string& name) {
        if (const char* dir = std::getenv("ART_PREVIEW_DIR")) {
            EXPECT_TRUE(renderer->SaveScreenshot(std::string(dir) + "/" + name));
        }
    }

    std::unique_ptr<platform::Renderer> renderer;
    GameObject* canvas = nullptr;
};

TEST(TutorialViewsRenderTest, BidDialogAndTipBubbleDraw) {
    Screen scene;
    ASSERT_NE(scene.renderer, nullptr);
    scene.Rect("Felt", {960.0f, 540.0f}, {1920.0f, 1080.0f})
        ->AddComponent<platform::Image>()
        ->SetColor(platform::Color32(0x1E, 0x6B, 0x3A));
    // The bubble spans x 492 to 1032 and y 200 to 420 over this anchor. The sample at (800, 330)
    // is inside it and above the tail, which ends at 244; the one at x = 1600 is well clear.
    GameObject* anchor = scene.Rect("TipAnchor", {600.0f, 200.0f}, {10.0f, 10.0f});
    GameObject* bubble = TutorialViews::CreateMessageBubble(anchor);
    bubble->GetComponent<foundation::TextHandler>()->SetText(
        "Spades are trumps: any spade beats every card of the other suits.");
    scene.renderer->Draw();
    // The bubble's body is white above its anchor; the felt shows beside it.
    const SDL_Color body = scene.PixelAt(600 + 200, 200 + 130);
    EXPECT_GT(body.r, 200);
    EXPECT_GT(body.g, 200);
    const SDL_Color beside = scene.PixelAt(1600, 200 + 130);
    EXPECT_LT(beside.r, 60);
    scene.SaveIfAsked("tutorial_tip.png");

    foundation::SimpleDialog* dialog = TutorialViews::CreateBidDialog(scene.canvas);
    dialog->gameObject()->SetActive(true);
    dialog->Show();
    // The frames give the dialog time to finish showing before the second capture.
    for (int i = 0; i < 30; ++i)
        Engine::Instance().RunFrame();
    scene.renderer->Draw();
    // The shade darkens the felt; the window's button is green.
    const SDL_Color shaded = scene.PixelAt(40, 40);
    EXPECT_LT(shaded.g, 0x6B);
    // The button's centre is at (960, 375). The sample at (1080, 381) stays on its face, to the
    // right of the short caption and of the tip bubble, which is still on screen and ends at x =
    // 1032.
    const SDL_Color button = scene.PixelAt(960 + 120, 540 - 260 + 6 + 95);
    EXPECT_GT(button.g, button.r);
    EXPECT_GT(button.g, 120);
    scene.SaveIfAsked("tutorial_bid_dialog.png");
}

}  // namespace
}  // namespace table
