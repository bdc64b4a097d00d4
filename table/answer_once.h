#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace table {

// A continuation that runs at most once, however often it is called: a second press of a
// dialog's button, while the dialog hides, must not start a second next step. Copies share the
// one run, so the guard can sit in several listeners at once; the continuation is let go once
// it has run, and a guard that goes unused never calls it.
template <class... Args>
class AnswerOnce {
public:
    using Continuation = std::function<void(Args...)>;

    AnswerOnce() = default;
    // An empty continuation gives an empty guard: calling it does nothing and it never runs.
    explicit AnswerOnce(Continuation continuation) {
        if (continuation) state_ = std::make_shared<State>(std::move(continuation));
    }

    // Runs the continuation on the first call of this guard or of a copy; later calls, also
    // one made from inside the continuation, do nothing.
    void operator()(Args... args) const {
        if (state_ == nullptr || state_->ran) return;
        state_->ran = true;
        Continuation run = std::move(state_->continuation);
        state_->continuation = nullptr;
        run(std::forward<Args>(args)...);
    }

    // The continuation has run.
    bool HasRun() const { return state_ != nullptr && state_->ran; }

private:
    struct State {
        explicit State(Continuation c) : continuation(std::move(c)) {}
        Continuation continuation;
        bool ran = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace table
