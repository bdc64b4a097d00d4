/*
 * Stores for each key the frame index of its last press, so a key counts as down only while the
 * engine's frame index equals that number and nothing has to clear it between frames.
 */
#include "platform/input/input.h"

#include <array>

#include "platform/engine.h"

namespace platform {

namespace {

// Must cover each KeyCode value, since the key is used as an unchecked index.
constexpr int kKeyCount = 3;
// Frame in which each key last went down; -1: never.
std::array<long long, kKeyCount> g_downFrame{-1, -1, -1};

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return g_downFrame[static_cast<int>(key)] == Engine::Instance().FrameIndex();
}

Event<>& Input::onBackKey() {
    static Event<> event;
    return event;
}

void Input::PressKey(KeyCode key) {
    g_downFrame[static_cast<int>(key)] = Engine::Instance().FrameIndex();
    if (key == KeyCode::Escape) onBackKey().Raise();
}

void Input::Reset() {
    g_downFrame.fill(-1);
    onBackKey().Clear();
}

}  // namespace platform
