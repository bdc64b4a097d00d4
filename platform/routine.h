#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// What a routine can wait for (`co_await NextFrame{};`).
struct NextFrame {};
struct EndOfFrame {};
// Seconds of scaled time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
};
// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
};

namespace detail {

// GCC 12 destroys a lambda made inside a co_await expression twice. That is
// harmless only when its destructor does nothing, so a predicate made in place
// must capture by reference (or plain values such as pointers and numbers);
// a lambda that owns captures must be named before the co_await.
template <class F>
constexpr bool kSafeInAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
    std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>;

}  // namespace detail

// Tested at once, then once per frame, until it holds.
class WaitUntil {
public:
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitUntil(F&& test)
        : predicate(std::forward<F>(test)) {
        static_assert(detail::kSafeInAwait<F>,
                      "a lambda made inside co_await must capture by reference; name it first");
    }

    std::function<bool()> predicate;
};

// Tested at once, then once per frame, while it holds.
class WaitWhile {
public:
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitWhile(F&& test)
        : predicate(std::forward<F>(test)) {
        static_assert(detail::kSafeInAwait<F>,
                      "a lambda made inside co_await must capture by reference; name it first");
    }

    std::function<bool()> predicate;
};

// Extension point: a routine can `co_await x` for any x with a free function
// `bool PollDone(const X&)` found by argument-dependent lookup (declare it in
// X's namespace). It is tested at once, then once per frame, like WaitUntil.
template <class T>
concept Pollable = requires(const std::remove_cvref_t<T>& value) {
    { PollDone(value) } -> std::convertible_to<bool>;
};

namespace detail {

struct RoutineTask;

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Poll };

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;          // ScaledTime, RealTime
    std::function<bool()> done;  // Poll
};

bool IsStopped(const RoutineTask* task);
// Parks the task until `wait` holds; `resume` is the frame suspended on it.
void Park(RoutineTask* task, Wait wait, std::coroutine_handle<> resume);

}  // namespace detail

// A routine: a coroutine the scheduler resumes across frames.
//   platform::Routine Blink() { co_await WaitForSeconds{0.5f}; ... }
// Nothing runs until it is started (RoutineScheduler::Start) or awaited by
// another routine; one that is never started is simply destroyed.
// GCC 12 destroys twice a lambda or a braced aggregate created inside a
// co_await expression (`co_await Foo([p] {...})`, `co_await Foo(Data{name})`):
// when either owns something (a shared_ptr, a string), name it before the
// co_await. WaitUntil and WaitWhile refuse such a lambda at compile time.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or moved-from routine.
    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;

    // Suspends the awaiting routine on a wait kept by the scheduler.
    class WaitAwaiter {
    public:
        WaitAwaiter(detail::Wait wait, detail::RoutineTask* task)
            : wait_(std::move(wait)), task_(task) {}
        bool await_ready();
        void await_suspend(Handle awaiting);
        void await_resume() const noexcept {}

    private:
        detail::Wait wait_;
        detail::RoutineTask* task_;
    };

    // Runs a child routine inside the awaiting one: its first step runs at once,
    // and the parent goes on when it ends (its exception passes to the parent).
    class ChildAwaiter {
    public:
        ChildAwaiter(Handle child, detail::RoutineTask* task) : child_(child), task_(task) {}
        bool await_ready() const;
        std::coroutine_handle<> await_suspend(Handle awaiting);
        void await_resume() const;

    private:
        Handle child_;
        detail::RoutineTask* task_;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitForSeconds wait);
        WaitAwaiter await_transform(WaitForSecondsRealtime wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        ChildAwaiter await_transform(Routine& child) { return {child.handle_, task}; }
        ChildAwaiter await_transform(Routine&& child) { return {child.handle_, task}; }

        template <class T>
        requires Pollable<T> WaitAwaiter await_transform(T&& value) {
            using Value = std::remove_cvref_t<T>;
            return Poll([held = Value(std::forward<T>(value))] {
                return static_cast<bool>(PollDone(held));
            });
        }

    private:
        WaitAwaiter Poll(std::function<bool()> done);
    };
};

// Observes a started routine; stays valid (and not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}

    std::weak_ptr<detail::RoutineTask> task_;
};

// Runs every started routine. The frame loop calls ResumeFrame once per frame
// after Update, and ResumeEndOfFrame once at the end of the frame.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    // Runs the first step at once. `host` groups routines for StopAll (a
    // component passes itself). Waits begun during a frame's Update or resume
    // pass are resumed from the next frame on.
    RoutineHandle Start(Routine routine, const void* host);
    // Safe from inside the running routine: it ends at its next wait.
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* host);

    // Resumes next-frame, seconds, until/while and polled waits that hold.
    void ResumeFrame();
    // Resumes end-of-frame waits.
    void ResumeEndOfFrame();
    // Stops every routine.
    void Clear();

    std::size_t RunningCount() const;
    std::size_t RunningCount(const void* host) const;

    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

private:
    RoutineScheduler() = default;

    void Step(const std::shared_ptr<detail::RoutineTask>& task, std::coroutine_handle<> at);
    void StopTask(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    bool WaitHolds(detail::RoutineTask& task);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;  // in start order
    int passDepth_ = 0;
};

}  // namespace platform
