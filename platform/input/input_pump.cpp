/*
 * Turns SDL events and injected input into one queue and delivers it to the event system, the key
 * state and the focused text field. Poll and WaitForNextFrame hand SDL events to Handle, which
 * converts positions to screen pixels with y growing upwards and queues items. Dispatch, set as
 * the Engine's input hook by Install, empties that queue. Without a window, SDL is neither polled
 * nor waited on, and injected items take the same path through Dispatch.
 */
#include "platform/input/input_pump.h"
#include "platform/ads_sdk.h"

#include <algorithm>
#include <exception>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/screen.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace platform {

namespace {}  // namespace

InputPump::Item InputPump::PointerItem(Kind kind, glm::vec2 position) {
    Item item;
    item.kind = kind;
    item.position = position;
    return item;
}

namespace {

double Seconds(std::uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// A null or headless renderer leaves windowed_ false. With a window, text input is switched off at
// the start and UpdateTextInput turns it on only while a field has focus.
InputPump::InputPump(Renderer* renderer)
    : renderer_(renderer), windowed_(renderer != nullptr && !renderer->headless()) {
    // Touches arrive as finger events; SDL's mouse copies of them are dropped in Handle.
    if (windowed_) SDL_StopTextInput();
}

InputPump::~InputPump() {
    if (windowed_ && textInputOn_) SDL_StopTextInput();
}

void InputPump::Install() {
    // The hook keeps a bare pointer to this pump, so the pump has to be alive whenever the Engine
    // calls it.
    Engine::Instance().SetInputHook([this] { Dispatch(); });
}

// Reports a quit request seen here or earlier, including one that Handle met during
// WaitForNextFrame.
bool InputPump::Poll() {
    if (!windowed_) return quitRequested_;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event);
    return quitRequested_;
}

// Scales window points to output pixels, then flips y. With a window of 800x600 and an output of
// 1600x1200, the point (100, 50) becomes (200, 100) and then (200, 1100).
glm::vec2 InputPump::FromWindow(float x, float y) const {
    float height = static_cast<float>(Screen::height());
    // Window points and drawable pixels differ on high-density displays.
    if (windowed_ && renderer_ != nullptr && renderer_->window() != nullptr) {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(renderer_->window(), &ww, &wh);
        glm::ivec2 out = renderer_->OutputSize();
        // A window size of zero would mean dividing by zero, so the position is then left
        // unscaled.
        if (ww > 0 && wh > 0) {
            x *= static_cast<float>(out.x) / static_cast<float>(ww);
            y *= static_cast<float>(out.y) / static_cast<float>(wh);
        }
        height = static_cast<float>(out.y);
    }
    return glm::vec2(x, height - y);
}

// Undoes FromWindow in reverse order: the flip happens in output pixels and the scaling comes
// last. In the same example (200, 1100) becomes (200, 100) and then (100, 50).
glm::vec2 InputPump::ToWindow(glm::vec2 screen) const {
    float height = static_cast<float>(Screen::height());
    glm::vec2 scale(1.0f);
    if (windowed_ && renderer_ != nullptr && renderer_->window() != nullptr) {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(renderer_->window(), &ww, &wh);
        glm::ivec2 out = renderer_->OutputSize();
        if (out.x > 0 && out.y > 0 && ww > 0 && wh > 0)
            scale = glm::vec2(static_cast<float>(ww) / static_cast<float>(out.x),
                              static_cast<float>(wh) / static_cast<float>(out.y));
        height = static_cast<float>(out.y);
    }
    return glm::vec2(screen.x, height - screen.y) * scale;
}

glm::vec2 InputPump::FromTouch(float x, float y) const {
    // Finger positions are fractions of the window.
    return glm::vec2(x * static_cast<float>(Screen::width()),
                     (1.0f - y) * static_cast<float>(Screen::height()));
}

void InputPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (renderer_ != nullptr) renderer_->OnResize();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                if (renderer_ != nullptr) renderer_->Invalidate();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            // Moves and releases count only while this is set, so hovering queues nothing and a
            // release without a press seen here is dropped.
            mouseDown_ = true;
            Push(PointerItem(Kind::Down, FromWindow(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y))));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            Push(PointerItem(Kind::Move, FromWindow(static_cast<float>(event.motion.x),
                                                    static_cast<float>(event.motion.y))));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            // Counts releases that came from SDL, by mouse or finger; InjectPointerUp goes
            // straight to the queue and leaves the count alone.
            ++pointerReleases_;
            Push(PointerItem(Kind::Up, FromWindow(static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y))));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            glm::vec2 notches(event.wheel.preciseX, event.wheel.preciseY);
            // SDL reports flipped wheels with opposite signs; negating them gives handlers one
            // direction to deal with.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            InjectScroll(FromWindow(static_cast<float>(event.wheel.mouseX),
                                    static_cast<float>(event.wheel.mouseY)),
                         notches);
            break;
        }
        case SDL_FINGERDOWN:
            if (fingerDown_) break;  // one pointer: later fingers are ignored
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
            Push(PointerItem(Kind::Down, FromTouch(event.tfinger.x, event.tfinger.y)));
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
            Push(PointerItem(Kind::Move, FromTouch(event.tfinger.x, event.tfinger.y)));
            break;
        case SDL_FINGERUP:
            // Only the finger that started the gesture can end it. A second finger still held
            // after that does not take over; the next finger to go down does.
            if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            ++pointerReleases_;
            Push(PointerItem(Kind::Up, FromTouch(event.tfinger.x, event.tfinger.y)));
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode sym = event.key.keysym.sym;
            // Escape and Return react to the first press only, since a held key would otherwise go
            // back or submit again and again.
            if ((sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) && event.key.repeat == 0) {
                InjectKey(KeyCode::Escape);
            } else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
                if (event.key.repeat == 0) InjectKey(KeyCode::Return);
            } else if (sym == SDLK_BACKSPACE) {
                InjectKey(KeyCode::Backspace);  // repeats delete on while held
            }
            break;
        }
        case SDL_TEXTINPUT:
            InjectText(event.text.text);
            break;
        default:
            break;
    }
}

// Merges only with the last item, so order around presses is kept: Down, Move to A, Move to B, Up
// becomes Down, Move to B, Up. A move never slips past a Down or an Up.
void InputPump::Push(Item item) {
    // Only the latest position of a run of moves matters.
    if (item.kind == Kind::Move && !queue_.empty() && queue_.back().kind == Kind::Move) {
        queue_.back().position = item.position;
        return;
    }
    queue_.push_back(std::move(item));
}

void InputPump::InjectPointerDown(glm::vec2 screen) {
    Push(PointerItem(Kind::Down, screen));
}

void InputPump::InjectPointerMove(glm::vec2 screen) {
    Push(PointerItem(Kind::Move, screen));
}

void InputPump::InjectPointerUp(glm::vec2 screen) {
    Push(PointerItem(Kind::Up, screen));
}

void InputPump::InjectTap(glm::vec2 screen) {
    Push(PointerItem(Kind::TapAt, screen));
}

// Queues the target itself rather than a position. It is looked up when the tap is delivered, so
// `done` may get false for an object that was destroyed in the meantime.
void InputPump::InjectTap(GameObject* target, std::function<void(bool)> done) {
    Item item;
    item.kind = Kind::TapObject;
    item.target = target;
    item.done = std::move(done);
    Push(std::move(item));
}

void InputPump::InjectScroll(glm::vec2 screen, glm::vec2 notches) {
    Item item = PointerItem(Kind::Scroll, screen);
    item.notches = notches;
    Push(std::move(item));
}

void InputPump::InjectKey(KeyCode key) {
    Item item;
    item.kind = Kind::Key;
    item.key = key;
    Push(std::move(item));
}

void InputPump::InjectText(std::string utf8) {
    Item item;
    item.kind = Kind::Text;
    item.text = std::move(utf8);
    Push(std::move(item));
}

// Delivers the items in the order they were queued, and finally brings SDL's text input in line
// with the focus they left behind.
void InputPump::Dispatch() {
    // Events queued by handlers run next frame, so a tap cannot chain forever.
    std::deque<Item> items;
    items.swap(queue_);
    for (Item& item : items) {
        // Each item has its own try, so a handler that throws costs only its own item and the rest
        // of the frame's input still arrives.
        try {
            switch (item.kind) {
                case Kind::Down:
                    EventSystem::PointerDown(item.position);
                    break;
                case Kind::Move:
                    EventSystem::PointerMove(item.position);
                    break;
                case Kind::Up:
                    EventSystem::PointerUp(item.position);
                    break;
                case Kind::TapAt:
                    EventSystem::Click(item.position);
                    break;
                case Kind::Scroll:
                    EventSystem::Scroll(item.position, item.notches);
                    break;
                case Kind::TapObject: {
                    // An earlier item in this batch may have destroyed the target, so it is
                    // checked here and not when the tap was queued.
                    GameObject* target = item.target.Get();
                    bool reached = target != nullptr && !target->IsBeingDestroyed() &&
                                   EventSystem::Tap(target);
                    const std::string what =
                        target != nullptr ? target->name() : "a destroyed object";
                    // A name is warned about once until a tap on it succeeds. Miss, miss, hit,
                    // miss gives two warnings: the hit clears the name, so a new failure is
                    // reported again.
                    if (reached)
                        missesSaid_.erase(what);
                    else if (missesSaid_.insert(what).second)
                        Log::Warning("[InputPump] a tap missed " + what);
                    if (item.done) item.done(reached);
                    break;
                }
                case Kind::Key:
                    // A full-screen ad covers the app and takes every key, the back key too.
                    if (AdsSdk::ShowingAd() != nullptr) break;
                    Input::PressKey(item.key);
                    // Focus is asked for after PressKey, so if a back key handler moves it, the
                    // field focused now gets the key.
                    if (InputField* field = InputField::Focused()) {
                        if (item.key == KeyCode::Backspace) field->Backspace();
                        if (item.key == KeyCode::Return) field->Submit();
                    }
                    break;
                case Kind::Text:
                    if (AdsSdk::ShowingAd() != nullptr) break;
                    if (InputField* field = InputField::Focused()) field->TypeText(item.text);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("[InputPump] input handler failed: ") + e.what());
        } catch (...) {
            Log::Error("[InputPump] input handler failed");
        }
    }
    // Done once after the whole batch: however often focus changed within it, SDL sees at most one
    // switch.
    UpdateTextInput();
}

void InputPump::UpdateTextInput() {
    if (!windowed_) return;
    bool want = InputField::Focused() != nullptr;
    // textInputOn_ remembers the last state asked for, so SDL is called only when focus appears or
    // goes away.
    if (want == textInputOn_) return;
    textInputOn_ = want;
    if (want) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

double InputPump::WaitForNextFrame(int fps) {
    // Without a window there is no waiting: frames run as fast as they can, each with the same
    // fixed step.
    if (!windowed_) return 1.0 / 60.0;
    double period = 1.0 / static_cast<double>(fps > 0 ? fps : 60);
    double now = Seconds(SDL_GetPerformanceCounter());
    // A small delay is made up, a large one is forgotten. At 60 fps, being 5 ms late leaves about
    // 11.7 ms until the next frame, which holds the average rate; being 40 ms late restarts the
    // schedule from now, so no burst of short frames follows.
    if (nextFrameDue_ == 0.0 || now - nextFrameDue_ > period) nextFrameDue_ = now;  // behind
    nextFrameDue_ += period;
    // Sleep in SDL's event wait, so input and window events are queued as they come.
    for (;;) {
        now = Seconds(SDL_GetPerformanceCounter());
        double remaining = nextFrameDue_ - now;
        if (remaining <= 0.0005) break;
        SDL_Event event;
        // SDL waits in whole milliseconds. With 0.8 ms left the cast gives 0, which would not wait
        // at all and keep the loop spinning, so at least 1 is used.
        int ms = std::max(1, static_cast<int>(remaining * 1000.0));
        // An event ends the wait early; the loop then works out the time still left and sleeps
        // again, unless the event asked to quit.
        if (SDL_WaitEventTimeout(&event, ms) != 0) {
            Handle(event);
            if (quitRequested_) break;
        }
    }
    std::uint64_t ticks = SDL_GetPerformanceCounter();
    // Measured from the end of the previous wait, so it covers the frame's work as well as the
    // sleep. The first frame has nothing to measure from and takes the period.
    double dt = lastFrameTicks_ == 0 ? period : Seconds(ticks - lastFrameTicks_);
    lastFrameTicks_ = ticks;
    // After a stall of 2 seconds the caller gets 0.1, so game time advances by a bounded step
    // instead of jumping.
    return std::clamp(dt, 0.0, 0.1);
}

}  // namespace platform
