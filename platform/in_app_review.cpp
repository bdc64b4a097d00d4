/*
 * Counts review requests and launches in file-level state and posts each callback to the main
 * thread queue, so a caller's callback is not run from inside its own call.
 */
#include "platform/in_app_review.h"

#include <utility>

#include "platform/log.h"
#include "platform/main_thread_queue.h"

namespace platform {

namespace {
int requests = 0;
int launches = 0;
std::string failure;
}  // namespace

void InAppReview::RequestReviewFlow(std::function<void(ReviewInfo, std::string)> onDone) {
    ++requests;
    Log::Info("[InAppReview] review requested");
    ReviewInfo info{requests};
    // Copied at the time of the request, so a SetFailure or Reset before the callback runs does
    // not change this request's answer.
    std::string error = failure;
    MainThreadQueue::Post([onDone = std::move(onDone), info, error] {
        if (onDone) onDone(info, error);
    });
}

void InAppReview::LaunchReviewFlow(ReviewInfo info, std::function<void()> onDone) {
    ++launches;
    Log::Info("[InAppReview] review flow shown (request " + std::to_string(info.requestNumber) +
              ")");
    if (onDone) MainThreadQueue::Post(std::move(onDone));
}

int InAppReview::RequestCount() {
    return requests;
}

int InAppReview::LaunchCount() {
    return launches;
}

void InAppReview::SetFailure(std::string error) {
    failure = std::move(error);
}

void InAppReview::Reset() {
    requests = 0;
    launches = 0;
    failure.clear();
}

}  // namespace platform
