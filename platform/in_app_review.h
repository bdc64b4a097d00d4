#pragma once

#include <functional>
#include <string>

namespace platform {

// Local stand-in for the store's in-app review: the desktop has no store, so a request is
// recorded and logged. Results arrive on a later frame, as from the store.
class InAppReview {
public:
    // The review information the launch needs.
    struct ReviewInfo {
        int requestNumber = 0;
    };
    // `onDone(info, error)`: error is empty on success.
    static void RequestReviewFlow(std::function<void(ReviewInfo, std::string)> onDone);
    // Shows the review flow for `info`; `onDone` on a later frame.
    static void LaunchReviewFlow(ReviewInfo info, std::function<void()> onDone = nullptr);

    static int RequestCount();
    static int LaunchCount();
    // Tests: the next requests fail with this error (empty: succeed).
    static void SetFailure(std::string error);
    static void Reset();
};

}  // namespace platform
