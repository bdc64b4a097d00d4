#pragma once

#include <functional>

namespace platform {

// Delivers callbacks on the main thread on a later frame, the way outside SDKs hand back their
// results. Driven by the routine scheduler, so it needs nothing from the frame loop beyond that.
class MainThreadQueue {
public:
    // Runs `callback` in a later frame: the next one, or the first one at least `delaySeconds`
    // of real time from now. A throw from the callback is logged and goes no further.
    static void Post(std::function<void()> callback, float delaySeconds = 0.0f);
    // Callbacks posted and not yet run.
    static int PendingCount();
    // Drops every pending callback (tests).
    static void Clear();
};

}  // namespace platform
