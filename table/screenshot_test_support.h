#pragma once

// Reading colours off headless pictures in the panel tests.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"
#include "platform/ui/event_system.h"

namespace table::testing {

struct Rgb {
    int r, g, b;
};

using Frame = platform::Bitmap;

// Runs one frame drawn by `renderer` (only that frame is drawn) and returns its picture.
inline Frame DrawFrame(platform::Renderer& renderer) {
    renderer.Invalidate();
    platform::Engine::Instance().SetRenderHook([&renderer] { renderer.Draw(); });
    platform::Engine::Instance().RunFrame(1.0 / 60.0);
    platform::Engine::Instance().SetRenderHook(nullptr);
    return renderer.CaptureFrame();
}

// The colour in `frame` at the centre of `object` plus `offset` (screen pixels, y up).
inline Rgb ColourAt(const Frame& frame, platform::GameObject* object,
                    glm::vec2 offset = glm::vec2(0.0f)) {
    glm::vec2 center;
    EXPECT_TRUE(platform::EventSystem::ScreenCenter(object, center));
    EXPECT_TRUE(frame);
    const int x = static_cast<int>(center.x + offset.x);
    const int y = frame.Height() - 1 - static_cast<int>(center.y + offset.y);
    const platform::Rgba px = frame.PixelAt(x, y);
    return {px.r, px.g, px.b};
}

}  // namespace table::testing
