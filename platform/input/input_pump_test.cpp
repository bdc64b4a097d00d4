#include "platform/input/input_pump.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/render/render_test_support.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

using testing_support::RenderScene;

// Notes in its Update whether the back key went down in that frame.
class BackKeyWatcher : public Component {
public:
    void Update() override { seen.push_back(Input::GetKeyDown(KeyCode::Escape)); }
    std::vector<bool> seen;
};

class InputPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        EventSystem::Reset();
        pump.Install();
    }
    void TearDown() override {
        Input::Reset();
        EventSystem::Reset();
    }

    // The listener keeps the log pointer, so the vector must outlive any click on the button.
    Button* MakeButton(const std::string& name, glm::vec2 center, std::vector<std::string>* log) {
        scene.ImageAt(name, center, {60, 40}, kWhite);
        GameObject* o = scene.canvasObject->Find(name);
        Button* button = o->AddComponent<Button>();
        button->onClick().AddListener([log, name] { log->push_back(name); });
        return button;
    }

    RenderScene scene{200, 100};
    InputPump pump{scene.renderer.get()};
    std::vector<std::string> clicks_;
};

TEST_F(InputPumpTest, TapsReachTheTopMostButtonInTheNextFrame) {
    std::vector<std::string> clicks;
    Button* below = MakeButton("Below", {80, 50}, &clicks);
    MakeButton("Above", {100, 50}, &clicks);  // later sibling: on top where they overlap
    pump.InjectTap(glm::vec2(95, 50));
    EXPECT_TRUE(clicks.empty()) << "delivered inside a frame, not at once";
    Engine::Instance().RunFrame();
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});

    // By widget: aimed at its centre, which the button above covers, it presses nothing.
    std::vector<bool> reached;
    pump.InjectTap(below->gameObject(), [&](bool r) { reached.push_back(r); });
    // By hand: press, move a little, release.
    pump.InjectPointerDown(glm::vec2(60, 50));
    pump.InjectPointerMove(glm::vec2(62, 51));
    pump.InjectPointerUp(glm::vec2(62, 51));
    Engine::Instance().RunFrame();
    EXPECT_EQ(reached, std::vector<bool>{false});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
    EXPECT_EQ(pump.pendingCount(), 0u);
}

// A tap aimed again and again at a covered widget (the autopilot taps every few frames) says
// its miss once per widget, and once more only after a tap of it has reached it.
TEST_F(InputPumpTest, AMissedTapIsSaidOncePerWidgetUntilATapOfItReachesIt) {
    std::vector<std::string> clicks;
    GameObject* left = MakeButton("Left", {50, 50}, &clicks)->gameObject();
    GameObject* right = MakeButton("Right", {150, 50}, &clicks)->gameObject();
    // Later siblings: on top of both.
    GameObject* leftCover = MakeButton("LeftCover", {50, 50}, &clicks)->gameObject();
    MakeButton("RightCover", {150, 50}, &clicks);
    ScopedLogCapture log;
    const auto tap = [this](GameObject* target, int frames) {
        for (int i = 0; i < frames; ++i) {
            pump.InjectTap(target);
            Engine::Instance().RunFrame();
        }
    };
    tap(left, 30);
    tap(right, 30);
    EXPECT_EQ(log.CountText("[InputPump] a tap missed Left"), 1);
    EXPECT_EQ(log.CountText("[InputPump] a tap missed Right"), 1);
    leftCover->SetActive(false);
    tap(left, 1);
    leftCover->SetActive(true);
    tap(left, 30);
    EXPECT_EQ(log.CountText("[InputPump] a tap missed Left"), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
}

TEST_F(InputPumpTest, EscapeIsTheBackKeyForOneFrame) {
    auto* watcher = scene.canvasObject->AddComponent<BackKeyWatcher>();
    int raised = 0;
    Input::onBackKey().Add([&] { ++raised; });
    Engine::Instance().RunFrame();
    pump.InjectKey(KeyCode::Escape);
    Engine::Instance().RunFrame();
    Engine::Instance().RunFrame();
    EXPECT_EQ(raised, 1);
    // One entry per frame: before the key, with it, and after it.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false}));
}

TEST_F(InputPumpTest, AFullScreenAdTakesEveryKeyUntilItCloses) {
    AdsSdk::Reset();
    AdsSdk::Initialize({});
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load("unit", {}, [&](auto loaded, auto) { ad = loaded; });
    for (int i = 0; i < 60 && ad == nullptr; ++i)
        Engine::Instance().RunFrame();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    ASSERT_NE(AdsSdk::ShowingAd(), nullptr);
    int raised = 0;
    Input::onBackKey().Add([&] { ++raised; });
    pump.InjectKey(KeyCode::Escape);
    Engine::Instance().RunFrame();
    EXPECT_EQ(raised, 0) << "the back key went to the game under the ad";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    AdsSdk::Reset();  // the ad is gone
    pump.InjectKey(KeyCode::Escape);
    Engine::Instance().RunFrame();
    EXPECT_EQ(raised, 1);
}

TEST_F(InputPumpTest, TypingReachesOnlyTheFocusedField) {
    GameObject* o = scene.Rect("Name", {100, 50}, {150, 30});
    o->AddComponent<Image>();
    auto* field = o->AddComponent<InputField>();
    GameObject* label = scene.Rect("Label", {0, 0}, {150, 30}, o);
    field->SetTextComponent(label->AddComponent<Text>());
    // No field has the focus yet, so this text is dropped and does not turn up once the field is
    // focused.
    pump.InjectText("lost");
    Engine::Instance().RunFrame();
    EXPECT_EQ(field->text(), "");

    // The whole sequence goes out in one frame, which shows that order is kept: the tap focuses
    // the field, "Ann" and "a" make "Anna", Backspace leaves "Ann", and "e" makes "Anne".
    pump.InjectTap(o);
    pump.InjectText("Ann");
    pump.InjectText("a");
    pump.InjectKey(KeyCode::Backspace);
    pump.InjectText("e");
    pump.InjectKey(KeyCode::Return);
    pump.InjectText("!");  // after Enter the field no longer listens
    Engine::Instance().RunFrame();
    EXPECT_EQ(field->text(), "Anne");
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputPumpTest, TheWheelScrollsTheViewUnderThePointer) {
    // A 100 x 60 view over a 100 x 300 column, its top in view.
    GameObject* view = scene.Rect("View", {100, 50}, {100, 60});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(20.0f);
    GameObject* column = GameObject::Create("Column", view, true);
    RectTransform* content = column->rectTransform();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 300});
    scroll->SetContent(content);
    // A row that takes taps still lets the wheel reach the view it lies in.
    Image* row = scene.ImageAt("Row", {0, -30}, {60, 40}, kWhite, column);
    row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->gameObject()->AddComponent<Button>()->onClick().AddListener(
        [this] { clicks_.push_back("Row"); });

    struct Step {
        glm::vec2 at;
        glm::vec2 notches;
        float top;  // where the column's top lies above the view's top afterwards
    };
    const Step steps[] = {
        {{100, 50}, {0, -1}, 20},     // toward the user: further down the column
        {{100, 50}, {0, -2.5f}, 70},  // a trackpad's fraction of a notch too
        {{100, 50}, {0, -50}, 240},   // no further than its end
        {{190, 50}, {0, 3}, 240},     // beside the view: nothing moves
        {{100, 50}, {3, 0}, 240},     // sideways on a view that only runs up and down
        {{100, 50}, {0, 1}, 220},     // away from the user: back up
        {{100, 50}, {0, 50}, 0},      // no further than its start
    };
    for (const Step& step : steps) {
        pump.InjectScroll(step.at, step.notches);
        Engine::Instance().RunFrame();
        EXPECT_NEAR(content->anchoredPosition().y, step.top, 1e-3)
            << step.notches.y << " at " << step.at.x;
    }
    EXPECT_TRUE(clicks_.empty()) << "a wheel is no tap";
}

TEST(ScreenTest, UnknownDensityCountsAs160) {
    // NaN needs its own case because it compares false with everything.
    for (float dpi : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Screen::SetDpi(dpi);
        EXPECT_EQ(Screen::dpi(), 160.0f);
    }
    Screen::SetDpi(96.0f);
    EXPECT_EQ(Screen::dpi(), 96.0f);
    // The density is static, so the default is put back for later tests.
    Screen::SetDpi(Screen::kDefaultDpi);
}

}  // namespace
}  // namespace platform
