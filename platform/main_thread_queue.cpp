/*
 * Runs posted callbacks on a later frame by wrapping each in a scheduler routine. Post raises the
 * count and starts Deliver, which waits, lowers the count and then makes the call. PendingCount
 * and Clear find those routines through the address of kHost; its value plays no part.
 */
#include "platform/main_thread_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/routine.h"

namespace platform {

namespace {

// Groups the queue's routines for StopAll.
const int kHost = 0;
int pending = 0;

Routine Deliver(std::function<void()> callback, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        co_await WaitForSecondsRealtime{delaySeconds};
    } else {
        co_await NextFrame{};
    }
    // Lowered before the call, so a callback that asks for PendingCount is not counted itself.
    --pending;
    try {
        if (callback) callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("A queued callback failed: ") + e.what());
    } catch (...) {
        Log::Error("A queued callback failed");
    }
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> callback, float delaySeconds) {
    ++pending;
    RoutineScheduler::Instance().Start(Deliver(std::move(callback), delaySeconds), &kHost);
}

int MainThreadQueue::PendingCount() {
    // The scheduler may have dropped routines (Engine::Reset); trust it over the count.
    const int running = static_cast<int>(RoutineScheduler::Instance().RunningCount(&kHost));
    if (running < pending) pending = running;
    return pending;
}

void MainThreadQueue::Clear() {
    RoutineScheduler::Instance().StopAll(&kHost);
    pending = 0;
}

}  // namespace platform
