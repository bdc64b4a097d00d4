/*
 * Plays the panel through the engine frame by frame and checks its canvas group, its two end
 * events and its save hook. A fixture builds a fresh panel for each test and counts the events,
 * and the tests differ in when the next request comes: after a clip has ended, in the middle of
 * it, or while the object is inactive.
 */
#include "foundation/fade_in_out_panel.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace foundation {
namespace {

using platform::Engine;
using platform::GameObject;

// Counts calls of the protected hook, which shows how many requests were made whether or not a
// clip played.
struct CountingPanel : FadeInOutPanel {
    int saves = 0;

protected:
    void SaveState() override { ++saves; }
};

class FadeInOutPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        GameObject* object = GameObject::Create("Panel", nullptr, true);
        panel = object->AddComponent<CountingPanel>();
        // Capturing the fixture is fine here since TearDown resets the engine while the counters
        // still exist.
        panel->showingFinished.AddPersistentListener([this] { ++shown; });
        panel->hidingFinished.AddPersistentListener([this] { ++hidden; });
    }
    void TearDown() override { Engine::Instance().Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }
    // 30 frames of 1/60 s make 0.5 s, against 0.25 s for the show and 0.2 s for the hide.
    void PlayOut() { Frames(30); }  // longer than either clip

    CountingPanel* panel = nullptr;
    int shown = 0;
    int hidden = 0;
};

TEST_F(FadeInOutPanelTest, StartsInvisibleAndOutOfThePointersWay) {
    ASSERT_NE(panel->cg(), nullptr);
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 0.0f);
    EXPECT_FALSE(panel->cg()->blocksRaycasts());
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(FadeInOutPanelTest, ShowAndHideEachEndOnceWithTheirState) {
    panel->Show();
    EXPECT_TRUE(panel->IsActive());
    EXPECT_TRUE(panel->cg()->blocksRaycasts());  // blocks from the moment it is asked to show
    EXPECT_EQ(shown, 0);
    PlayOut();
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);

    panel->Hide();
    EXPECT_TRUE(panel->cg()->blocksRaycasts());  // until the hide has played
    PlayOut();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 0.0f);
    EXPECT_FALSE(panel->cg()->blocksRaycasts());
    EXPECT_EQ(panel->saves, 2);
}

TEST_F(FadeInOutPanelTest, HideInterruptingShowEndsEachOnce) {
    panel->Show();
    // 0.05 s, a fifth of the way into the show.
    Frames(3);
    panel->Hide();
    EXPECT_EQ(shown, 1);  // the interrupted show still ends
    EXPECT_EQ(hidden, 0);
    PlayOut();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 0.0f);
    EXPECT_FALSE(panel->cg()->blocksRaycasts());
}

TEST_F(FadeInOutPanelTest, ShowInterruptingHideKeepsBlocking) {
    panel->Show();
    PlayOut();
    panel->Hide();
    Frames(3);
    panel->Show();
    // The cut-off hide has ended inside Show, before another frame; its handler saw the panel
    // active again and left the blocking on.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(panel->cg()->blocksRaycasts());
    PlayOut();
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 1.0f);
    EXPECT_TRUE(panel->cg()->blocksRaycasts());
}

TEST_F(FadeInOutPanelTest, HiddenTwiceStaysHiddenAndSavesTwice) {
    // The panel starts hidden, so even the first call leaves the animator's bool as it was.
    panel->Hide();
    panel->Hide();
    PlayOut();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(panel->saves, 2);
    EXPECT_EQ(hidden, 0);  // nothing changed, nothing played
    EXPECT_FLOAT_EQ(panel->cg()->alpha(), 0.0f);
}

TEST_F(FadeInOutPanelTest, ToggleFlipsTheRequest) {
    panel->Toggle();
    EXPECT_TRUE(panel->IsActive());
    PlayOut();
    panel->Toggle();
    EXPECT_FALSE(panel->IsActive());
    PlayOut();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(FadeInOutPanelTest, InactivePanelEndsAtOnce) {
    // No frame is run in this test, so both ends have to arrive within the calls themselves.
    panel->gameObject()->SetActive(false);
    panel->Show();
    EXPECT_EQ(shown, 1);
    panel->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->cg()->blocksRaycasts());
}

}  // namespace
}  // namespace foundation
