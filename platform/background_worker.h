#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

// One thread, started with the first job, that runs the jobs handed to it: the cheapest first,
// equal ones in the order given. Work that would stall a frame (making a sound) goes here; a
// job hands its result back under its own lock, and the main thread picks it up when it asks.
class BackgroundWorker {
public:
    BackgroundWorker() = default;
    // Lets the job under way finish, drops the rest and joins the thread.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // `cost` orders the waiting jobs (lower first). A throw from a job ends that job only.
    void Post(std::function<void()> job, std::size_t cost = 0);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<std::size_t, std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
