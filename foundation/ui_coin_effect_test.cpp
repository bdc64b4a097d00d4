/*
 * Runs coin launches on a simulated clock and checks when coins are created, where they fly and
 * when they are gone. The fixture builds a canvas, a coin template, a start, a target and a
 * spawner whose hooks count what happens; each test calls LaunchCount, advances frames with
 * Seconds and then looks at the counters and at LiveCoins. The expected values depend on the time
 * passed since LaunchCount, so a changed delay or duration shifts the moments at which the tests
 * must look.
 */
#include "foundation/ui_coin_effect_initializer.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"

namespace foundation {
namespace {

using platform::Engine;
using platform::GameObject;

// Records when each hook ran (in frame time) so the pacing can be checked.
struct ProbeInitializer : UICoinEffectInitializer {
    std::vector<double> created;
    int starts = 0;
    int completes = 0;
    int ends = 0;

protected:
    void OnStartCreateHook() override { ++starts; }
    void OnOneCreateHook() override { created.push_back(platform::Time::Now()); }
    void OnOneCompleteHook() override { ++completes; }
    void OnEndCreateHook() override { ++ends; }
};

class UICoinEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is one shared instance, so it is reset before and after each test to keep
        // objects of one test out of the next.
        Engine::Instance().Reset();
        platform::Canvas::SetScreenSize({1280.0f, 720.0f});
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        canvas = root->AddComponent<platform::Canvas>();
        coinTemplate = UICoinEffect::CreateTemplate(root);
        // The launch times the tests count on, 0.2 s apart, go with this value.
        coinTemplate->DelayLoopSpawn = 0.2f;

        start = GameObject::Create("Start", root, true)->transform();
        start->SetLocalPosition({0.0f, 0.0f, 0.0f});
        target = GameObject::Create("Counter", root, true);
        target->transform()->SetLocalPosition({400.0f, 250.0f, 0.0f});

        GameObject* host = GameObject::Create("Coins", root, true);
        spawner = host->AddComponent<ProbeInitializer>();
        spawner->itemTemplate = coinTemplate;
        spawner->canvas = canvas;
        spawner->startPoint = start;
        spawner->endPoint = target->transform();
    }
    void TearDown() override { Engine::Instance().Reset(); }

    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.4 s gives 24 frames and 0.05 s gives
        // 3 even if the product falls just below the whole number.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            Engine::Instance().RunFrame(1.0 / 60.0);
    }
    std::vector<UICoinEffect*> LiveCoins() const {
        std::vector<UICoinEffect*> live;
        // The group holds weak references, so a destroyed coin yields null and is left out; the
        // size of the result tells how many still exist, switched off or not.
        for (const auto& ref : spawner->itemsGroup()) {
            if (UICoinEffect* coin = ref.Get()) live.push_back(coin);
        }
        return live;
    }

    platform::Canvas* canvas = nullptr;
    UICoinEffect* coinTemplate = nullptr;
    platform::Transform* start = nullptr;
    GameObject* target = nullptr;
    ProbeInitializer* spawner = nullptr;
};

TEST_F(UICoinEffectTest, GroupFliesToTheTargetBurstsAndIsCleanedUp) {
    spawner->LaunchCount(3);
    Seconds(0.4);
    EXPECT_TRUE(spawner->created.empty());  // waits delayLaunch first
    Seconds(0.5);
    // An ASSERT, because the lines after it index the vector and must not run when it is shorter.
    ASSERT_EQ(spawner->created.size(), 3u);
    EXPECT_NEAR(spawner->created[1] - spawner->created[0], 0.1, 0.02);
    EXPECT_NEAR(spawner->created[2] - spawner->created[1], 0.1, 0.02);
    ASSERT_EQ(LiveCoins().size(), 3u);
    for (UICoinEffect* coin : LiveCoins())
        EXPECT_EQ(coin->gameObject()->parent(), canvas->gameObject());

    // Launches at about 0.82, 1.02 and 1.22 s, each flight 1.3 s; completions from 2.7 s.
    Seconds(1.7);
    // This is 2.6 s in: the last flight ended at about 1.22 + 1.3 = 2.52 s and the first
    // completion is due at 2.7 s, so all three coins are at the target and still alive.
    std::vector<UICoinEffect*> coins = LiveCoins();
    ASSERT_EQ(coins.size(), 3u);
    const glm::vec3 end = target->transform()->position();
    for (UICoinEffect* coin : coins) {
        EXPECT_NEAR(coin->transform()->position().x, end.x, 0.01f);
        EXPECT_NEAR(coin->transform()->position().y, end.y, 0.01f);
        EXPECT_FALSE(coin->icon->enabled());  // burst instead of the coin
    }
    Seconds(1.0);
    EXPECT_EQ(spawner->completes, 3);
    EXPECT_EQ(spawner->ends, 1);
    EXPECT_TRUE(LiveCoins().empty());  // destroyed 0.1 s after completing
}

TEST_F(UICoinEffectTest, CountZeroCreatesNothing) {
    spawner->LaunchCount(0);
    // Longer than the 0.5 s delay, so the empty group has had its turn: the start and end hooks
    // run once each even with no coin between them.
    Seconds(1.0);
    EXPECT_EQ(spawner->starts, 1);
    EXPECT_EQ(spawner->ends, 1);
    EXPECT_TRUE(spawner->created.empty());
}

TEST_F(UICoinEffectTest, DestroyedTargetStopsTheFlight) {
    spawner->LaunchCount(3);
    Seconds(1.0);
    ASSERT_EQ(LiveCoins().size(), 3u);
    // At 1.0 s the first coin is flying (launched at about 0.82 s) while the others wait for 1.02
    // and 1.22 s, so both flying and waiting coins are covered.
    platform::Object::Destroy(target);
    Seconds(3.0);
    EXPECT_TRUE(LiveCoins().empty());
    EXPECT_EQ(spawner->completes, 0);  // nothing of a gone flight runs afterwards
}

TEST_F(UICoinEffectTest, DestroyedCoinRunsNothingMore) {
    spawner->LaunchCount(3);
    Seconds(1.1);  // two launched, one waiting
    std::vector<UICoinEffect*> coins = LiveCoins();
    ASSERT_EQ(coins.size(), 3u);
    // Coin 0 is in flight and coin 2 has not launched yet; only coin 1 is left to complete, hence
    // the single completion below.
    platform::Object::Destroy(coins[0]->gameObject());
    platform::Object::Destroy(coins[2]->gameObject());
    Seconds(4.0);
    EXPECT_EQ(spawner->completes, 1);
    EXPECT_EQ(spawner->ends, 1);
    EXPECT_TRUE(LiveCoins().empty());
}

TEST_F(UICoinEffectTest, DestroyedSpawnerBeforeTheDelayLaunchesNothing) {
    spawner->LaunchCount(2);
    platform::Object::Destroy(spawner->gameObject());
    Seconds(2.0);
    // Coins are placed under the canvas, not under the spawner, so one created after the spawner's
    // end would be found here.
    EXPECT_EQ(canvas->gameObject()->Find("Coin"), nullptr);
}

TEST_F(UICoinEffectTest, DisablingTheSpawnerSwitchesItsCoinsOff) {
    // Both launched; one launched and one still spreading.
    for (double seconds : {1.2, 0.9}) {
        SCOPED_TRACE(seconds);
        spawner->LaunchCount(2);
        Seconds(seconds);
        std::vector<UICoinEffect*> coins = LiveCoins();
        ASSERT_EQ(coins.size(), 2u);
        spawner->SetEnabled(false);
        Seconds(0.05);
        // These raw pointers may be used only because disabling keeps the coins alive.
        for (UICoinEffect* coin : coins)
            EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_EQ(LiveCoins().size(), 2u);  // switched off, not destroyed
        spawner->SetEnabled(true);
        Seconds(3.0);
    }
}

}  // namespace
}  // namespace foundation
