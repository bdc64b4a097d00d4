/*
 * Runs posted jobs one at a time on a single thread, with the job queue and the stop flag shared
 * under one mutex.
 */
#include "platform/background_worker.h"

#include <utility>

namespace platform {

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundWorker::Post(std::function<void()> job, std::size_t cost) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        jobs_.emplace(cost, std::move(job));
        // The new thread waits for the mutex held here, then finds the job already queued.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundWorker::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            auto first = jobs_.begin();
            // Taken out under the lock but run without it, so a job may itself call Post.
            job = std::move(first->second);
            jobs_.erase(first);
        }
        // The log is not safe to write from here; a job reports its own failure with its result.
        try {
            job();
        } catch (...) {
        }
    }
}

}  // namespace platform
