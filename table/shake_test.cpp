/*
 * Checks three small table effects by running the engine frame by frame: the idle nudge's cycle,
 * the deck's lift and the table's turn. Each test builds its object in an emptied engine, lets a
 * few frames pass so the component can start, then compares state or position after a known time.
 */
#include "table/shake.h"

#include <gtest/gtest.h>

#include "foundation/singleton_base.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"
#include "table/moving_to.h"
#include "table/table_rotator.h"

namespace table {
namespace {

using platform::Engine;
using platform::GameObject;

class TableEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }
    static void Seconds(double seconds) {
        // Rounds to the nearest whole frame: 0.35 s is 21 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }
};

TEST_F(TableEffectsTest, ShakePlaysRestsAndPlaysAgainUntilStopped) {
    GameObject* object = GameObject::Create("HintButton", nullptr, true);
    auto* shake = object->AddComponent<Shake>();
    shake->afkTimeSource = [] { return 3.0f; };
    Seconds(0.1);
    EXPECT_FALSE(shake->isAnimRunning());  // starts stopped
    const glm::quat upright = object->transform()->rotation();

    shake->Run();
    EXPECT_TRUE(shake->isAnimRunning());
    Seconds(1.0);
    EXPECT_TRUE(shake->isAnimRunning());
    Seconds(1.2);  // past the 2 s of the clip
    EXPECT_FALSE(shake->isAnimRunning());
    EXPECT_EQ(object->transform()->rotation(), upright);
    // The rest began about 2 s after Run, so this ends about 2.7 s into it, short of the 3 s set
    // above; the 0.7 s that follows passes that mark.
    Seconds(2.5);
    EXPECT_FALSE(shake->isAnimRunning());  // resting for the idle time
    Seconds(0.7);
    EXPECT_TRUE(shake->isAnimRunning());

    shake->Stop();
    EXPECT_FALSE(shake->isAnimRunning());
    EXPECT_EQ(object->transform()->rotation(), upright);
    Seconds(10.0);
    EXPECT_FALSE(shake->isAnimRunning());
}

TEST_F(TableEffectsTest, MovingToLiftsByAQuarterThenLowers) {
    GameObject* deck = GameObject::Create("Deck", nullptr, true);
    deck->rectTransform()->SetSizeDelta({100.0f, 200.0f});
    deck->rectTransform()->SetAnchoredPosition({10.0f, 20.0f});
    auto* moving = deck->AddComponent<MovingTo>();
    Seconds(0.05);
    moving->Toggle();
    Seconds(0.35);
    // A quarter of the height of 200 is 50, so y goes from 20 to 70.
    EXPECT_EQ(deck->rectTransform()->anchoredPosition(), glm::vec2(10.0f, 70.0f));
    moving->Toggle();
    Seconds(0.35);
    EXPECT_EQ(deck->rectTransform()->anchoredPosition(), glm::vec2(10.0f, 20.0f));
    // A third toggle must reach 70 again: the lift is measured from the resting place and does not
    // add up.
    moving->Toggle();
    Seconds(0.35);
    EXPECT_EQ(deck->rectTransform()->anchoredPosition(), glm::vec2(10.0f, 70.0f));
}

TEST_F(TableEffectsTest, RotatorTurnsTheTableOnALandscapeScreenOnly) {
    // Width above height expects a quarter turn, height above width none.
    const struct {
        int width;
        int height;
        float z;
    } cases[] = {{1280, 720, 90.0f}, {720, 1280, 0.0f}};
    for (const auto& c : cases) {
        Engine::Instance().Reset();
        foundation::SingletonBase::ResetFlags();
        platform::Screen::SetSize(c.width, c.height);
        GameObject* felt = GameObject::Create("Felt", nullptr, true);
        felt->AddComponent<TableRotator>();
        Seconds(0.05);
        EXPECT_NEAR(felt->transform()->localEulerAngles().z, c.z, 0.01f) << c.width;
    }
    // The screen size is set globally, so the last case's portrait size is not left for later
    // tests.
    platform::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace table
