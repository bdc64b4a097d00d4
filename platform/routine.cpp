/*
 * Drives coroutines across frames. Starting one moves its frame into a task and runs it until it
 * has to wait; the awaiter then parks the wait and the innermost suspended frame in that task, and
 * a later frame pass resumes exactly that frame. A child shares its parent's task and hands
 * control back to the parent when it ends. A stop during a step only sets a flag, because a
 * coroutine must not be destroyed while it runs; the step finishes the task afterwards.
 */
#include "platform/routine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace detail {

// State of one started routine together with the children it awaits. The scheduler's list keeps it
// alive, handles refer to it weakly, and promises hold a plain pointer to it. `root` owns the
// outermost frame, while `resumeAt` may be the frame of a child.
struct RoutineTask {
    const void* host = nullptr;
    Routine::Handle root;
    Wait wait;
    std::coroutine_handle<> resumeAt;
    long long waitFrame = 0;  // frame in which the wait began
    bool running = false;     // a step of it is on the call stack
    bool stopped = false;
    bool finished = false;
};

bool IsStopped(const RoutineTask* task) {
    return task != nullptr && task->stopped;
}

void Park(RoutineTask* task, Wait wait, std::coroutine_handle<> resume) {
    if (task == nullptr) return;
    task->wait = std::move(wait);
    task->resumeAt = resume;
    // ResumeFrame compares this with the current frame: a wait parked in frame 7 is first looked
    // at in frame 8.
    task->waitFrame = Time::FrameCount();
}

}  // namespace detail

namespace {

// A tiny tolerance so that a wait of 0.2 s at 60 frames a second ends on the
// 12th frame despite rounding in the summed frame times.
constexpr double kTimeTolerance = 1e-6;

// A NaN deadline would fail every comparison and the wait would never end, so NaN counts as zero.
double Seconds(float seconds) {
    return std::isnan(seconds) ? 0.0 : static_cast<double>(seconds);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogFailure(const std::exception_ptr& error) {
    Log::Error("Routine ended by an exception: " + Describe(error));
}

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// A child held in this frame, as a local or an awaited temporary, is destroyed along with it.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The first test of a condition happens here, inside the coroutine; if it holds, the routine goes
// on without suspending. A stopped routine must suspend even then, which is how a stop takes
// effect at the next wait.
bool Routine::WaitAwaiter::await_ready() {
    if (detail::IsStopped(task_)) return false;
    return wait_.kind == detail::WaitKind::Poll && wait_.done();
}

void Routine::WaitAwaiter::await_suspend(Handle awaiting) {
    // A stopped routine just stays suspended; the scheduler destroys it.
    if (!detail::IsStopped(task_)) detail::Park(task_, std::move(wait_), awaiting);
}

bool Routine::ChildAwaiter::await_ready() const {
    if (detail::IsStopped(task_)) return false;
    return !child_ || child_.done();
}

// Returning the child's handle runs it at once. Its task has to be set first, since its own waits
// park there, and `parent` is where FinalAwaiter goes back to. The no-op handle returns control to
// the scheduler's step instead.
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle awaiting) {
    if (!child_ || detail::IsStopped(task_)) return std::noop_coroutine();
    child_.promise().task = task_;
    child_.promise().parent = awaiting;
    return child_;
}

void Routine::ChildAwaiter::await_resume() const {
    if (child_ && child_.done() && child_.promise().error) {
        // The error is taken out before it is thrown, so awaiting the same finished child again
        // does not throw a second time.
        std::rethrow_exception(std::exchange(child_.promise().error, nullptr));
    }
}

// Without a parent, control returns to Step, which sees that the root is done. After a stop the
// parent is not resumed either, so a child that runs to its end cannot carry the chain on.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    if (promise.parent && !detail::IsStopped(promise.task)) return promise.parent;
    return std::noop_coroutine();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return WaitAwaiter({detail::WaitKind::NextFrame, 0.0, {}}, task);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return WaitAwaiter({detail::WaitKind::EndOfFrame, 0.0, {}}, task);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    // The deadline is absolute and fixed when the wait begins: 0.5 s awaited at time 2.0 ends at
    // 2.5.
    return WaitAwaiter({detail::WaitKind::ScaledTime, Time::Now() + Seconds(wait.seconds), {}},
                       task);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return WaitAwaiter(
        {detail::WaitKind::RealTime, Time::UnscaledNow() + Seconds(wait.seconds), {}}, task);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    // Calling an empty std::function throws std::bad_function_call, so an empty predicate counts
    // as a wait that is already over, here and in WaitWhile.
    if (!wait.predicate) return Poll([] { return true; });
    return Poll(std::move(wait.predicate));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    if (!wait.predicate) return Poll([] { return true; });
    return Poll([predicate = std::move(wait.predicate)] { return !predicate(); });
}

Routine::WaitAwaiter Routine::promise_type::Poll(std::function<bool()> done) {
    return WaitAwaiter({detail::WaitKind::Poll, 0.0, std::move(done)}, task);
}

// ---- RoutineHandle ----

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->finished;
}

// ---- RoutineScheduler ----

RoutineScheduler& RoutineScheduler::Instance() {
    // Never destroyed: routine frames left at exit must not run their
    // destructors after the objects they refer to are gone.
    static RoutineScheduler* instance = new RoutineScheduler();
    return *instance;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* host) {
    if (!routine.handle_ || routine.handle_.done()) return {};
    auto task = std::make_shared<detail::RoutineTask>();
    task->host = host;
    // Takes the frame away from the parameter, whose destructor would otherwise destroy it when
    // Start returns.
    task->root = std::exchange(routine.handle_, {});
    task->root.promise().task = task.get();
    // Listed before the first step, so that a StopAll made inside that step finds it.
    tasks_.push_back(task);
    RoutineHandle handle(task);
    Step(task, task->root);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (const auto task = handle.task_.lock()) StopTask(*task);
}

void RoutineScheduler::StopAll(const void* host) {
    ++passDepth_;
    // Indexes and a fresh size are used because stopping a routine runs destructors that may start
    // others, which can reallocate the list. The raised depth keeps entries from being erased
    // meanwhile.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const auto task = tasks_[i];
        if (task->host == host) StopTask(*task);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ResumeFrame() {
    ++passDepth_;
    const long long frame = Time::FrameCount();
    // Routines started during this pass are resumed from the next one on.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        const auto task = tasks_[i];
        if (task->finished || task->running || task->waitFrame >= frame) continue;
        const detail::WaitKind kind = task->wait.kind;
        if (kind == detail::WaitKind::None || kind == detail::WaitKind::EndOfFrame) continue;
        // The test itself may stop this routine, so `finished` is checked again before resuming a
        // frame that could be gone.
        if (WaitHolds(*task) && !task->finished) Step(task, task->resumeAt);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++passDepth_;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        const auto task = tasks_[i];
        if (task->finished || task->running) continue;
        // There is no frame check here: a wait begun during Update ends in the same frame. One
        // begun in this pass is left for the next, as each task is visited once.
        if (task->wait.kind == detail::WaitKind::EndOfFrame) Step(task, task->resumeAt);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Clear() {
    ++passDepth_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const auto task = tasks_[i];
        StopTask(*task);
    }
    --passDepth_;
    Compact();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->finished; }));
}

std::size_t RoutineScheduler::RunningCount(const void* host) const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(),
                      [host](const auto& task) { return !task->finished && task->host == host; }));
}

void RoutineScheduler::Step(const std::shared_ptr<detail::RoutineTask>& task,
                            std::coroutine_handle<> at) {
    task->running = true;
    // Cleared before resuming, because the resumed code parks its next wait here.
    task->wait = {};
    at.resume();
    task->running = false;
    if (!task->finished && (task->stopped || task->root.done())) Finish(*task);
}

void RoutineScheduler::StopTask(detail::RoutineTask& task) {
    if (task.finished) return;
    task.stopped = true;
    // A running routine is destroyed by the step that runs it, once it suspends.
    if (!task.running) Finish(task);
}

void RoutineScheduler::Finish(detail::RoutineTask& task) {
    task.finished = true;
    task.wait = {};
    Routine::Handle root = std::exchange(task.root, {});
    if (!root) return;
    // Only an error that left the outermost routine is logged; one that a parent caught from its
    // child is not.
    if (root.done() && root.promise().error) LogFailure(root.promise().error);
    // Destroying the frame runs the destructors of its locals, which may start or
    // stop routines; the task is already marked finished.
    root.destroy();
}

bool RoutineScheduler::WaitHolds(detail::RoutineTask& task) {
    switch (task.wait.kind) {
        case detail::WaitKind::NextFrame:
            return true;
        case detail::WaitKind::ScaledTime:
            // As a double, 0.2f is about 0.200000003, so even an exact sum of 0.2 would miss the
            // deadline without the tolerance.
            return Time::Now() + kTimeTolerance >= task.wait.until;
        case detail::WaitKind::RealTime:
            return Time::UnscaledNow() + kTimeTolerance >= task.wait.until;
        case detail::WaitKind::Poll: {
            // Held locally: the test may stop this very routine, which clears its wait.
            std::function<bool()> done = std::move(task.wait.done);
            bool holds = false;
            try {
                holds = done();
            } catch (...) {
                LogFailure(std::current_exception());
                // This test runs outside the coroutine, so a try block in the routine cannot catch
                // the exception; the routine ends.
                StopTask(task);
                return false;
            }
            if (!task.finished) task.wait.done = std::move(done);
            return holds;
        }
        case detail::WaitKind::None:
        case detail::WaitKind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineScheduler::Compact() {
    // Only the outermost pass erases. Tasks ended by Stop alone stay listed, marked finished,
    // until then.
    if (passDepth_ > 0) return;
    std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}

}  // namespace platform
