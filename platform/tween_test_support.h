#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/time.h"
#include "platform/tween_manager.h"

namespace platform {

// Drives tweens on a fake clock: each Frame begins a frame of `dt` real seconds and updates
// the tweens, as the frame loop does.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    static void Frame(double dt = 0.125) {
        Time::BeginFrame(dt);
        TweenManager::Instance().Update();
    }
    static void Frames(int count, double dt = 0.125) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
};

}  // namespace platform
