#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "platform/input/input.h"
#include "platform/weak_ref.h"

namespace platform {

class GameObject;
class Renderer;

// Turns the player's input into widget events. SDL's events (in a window) and injected ones
// (tests, the autopilot) wait in one queue that Dispatch, the Engine's input hook, hands on
// at the start of the frame: pointer presses, moves and releases to the EventSystem (the
// top-most active interactable widget gets the tap), the mouse wheel to the scroll view under
// the pointer, Escape to Input as the back key, typed
// text, Backspace and Enter to the focused input field. A left mouse button and the first
// finger on a touch screen are the pointer. Positions are screen pixels, origin bottom-left,
// y up, as everywhere in the widget model.
//
// Typical window loop (app/main.cpp):
//   InputPump pump(renderer.get());
//   pump.Install();                                   // Engine input hook
//   double dt = 1.0 / 60;
//   while (!pump.Poll() && !Engine::Instance().IsQuitting()) {
//       Engine::Instance().RunFrame(dt);
//       dt = pump.WaitForNextFrame(60);
//   }
class InputPump {
public:
    // `renderer` (may be null) follows window resizes and repaints after exposure. Without a
    // window the pump never touches SDL's event queue.
    explicit InputPump(Renderer* renderer = nullptr);
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // Makes Dispatch the Engine's input hook.
    void Install();

    // Reads SDL's pending events into the queue (a window only); true once the window was
    // asked to close.
    bool Poll();
    bool quitRequested() const { return quitRequested_; }

    // Hands the queued events on (the input hook; runs inside the frame).
    void Dispatch();

    // Window: sleeps until the next frame of `fps` (60 when not positive) is due (waking for SDL
    // events, which it queues) and returns the real seconds since the last call, at most 0.1 so a
    // stall does not jump the game ahead. Headless: returns 1/60 at once, never sleeping.
    double WaitForNextFrame(int fps = 60);

    // Injection, delivered by the next Dispatch.
    void InjectPointerDown(glm::vec2 screen);
    void InjectPointerMove(glm::vec2 screen);
    void InjectPointerUp(glm::vec2 screen);
    // A press and release at the point.
    void InjectTap(glm::vec2 screen);
    // A tap at the centre of `target` on screen, as a person would tap it, wherever it is at
    // delivery; `done` learns whether the tap reached it (false when something covered it or
    // it was gone or inactive).
    void InjectTap(GameObject* target, std::function<void(bool reached)> done = {});
    // The wheel turned by `notches` (y > 0 away from the user) with the pointer at `screen`.
    void InjectScroll(glm::vec2 screen, glm::vec2 notches);
    void InjectKey(KeyCode key);
    void InjectText(std::string utf8);
    std::size_t pendingCount() const { return queue_.size(); }

    // SDL's window coordinates (top-left origin, y down) as screen pixels of the widget model.
    glm::vec2 FromWindow(float x, float y) const;
    // The other way: a screen pixel of the widget model as window coordinates.
    glm::vec2 ToWindow(glm::vec2 screen) const;
    // Releases of the real pointer (mouse button or finger) read from the window so far;
    // injected ones do not count.
    long long pointerReleases() const { return pointerReleases_; }

private:
    enum class Kind { Down, Move, Up, TapAt, TapObject, Scroll, Key, Text };
    struct Item {
        Kind kind = Kind::Down;
        glm::vec2 position{0.0f};
        glm::vec2 notches{0.0f};
        WeakRef<GameObject> target;
        std::function<void(bool)> done;
        KeyCode key = KeyCode::Escape;
        std::string text;
    };

    static Item PointerItem(Kind kind, glm::vec2 position);
    void Handle(const SDL_Event& event);
    void Push(Item item);
    void UpdateTextInput();
    glm::vec2 FromTouch(float x, float y) const;

    Renderer* renderer_ = nullptr;
    bool windowed_ = false;
    bool quitRequested_ = false;
    bool textInputOn_ = false;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    long long pointerReleases_ = 0;
    std::deque<Item> queue_;
    // Widgets whose missed tap was said: a tap that keeps missing (one tapped each frame under
    // something left open) is said once, and again only after a tap of it has reached it.
    std::set<std::string> missesSaid_;
    std::uint64_t lastFrameTicks_ = 0;
    double nextFrameDue_ = 0.0;
};

}  // namespace platform
