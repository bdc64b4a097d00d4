// The answer-once guard the hub and the panels put between a button and a continuation.
#include "table/answer_once.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace table {
namespace {

TEST(AnswerOnce, RunsOnTheFirstCallOfAnyCopyOnly) {
    std::vector<std::string> runs;
    AnswerOnce<const std::string&> guard;
    guard = AnswerOnce<const std::string&>([&](const std::string& answer) {
        runs.push_back(answer);
        guard("from inside");  // a press raised again while the first one is handled
    });
    AnswerOnce<const std::string&> listener = guard;  // as an event keeps its copy
    EXPECT_FALSE(guard.HasRun());
    listener("first");
    guard("second");
    listener("third");
    EXPECT_EQ(runs, std::vector<std::string>{"first"});
    EXPECT_TRUE(guard.HasRun());
    EXPECT_TRUE(listener.HasRun());
}

TEST(AnswerOnce, AGuardThatGoesUnusedNeverCallsAndLetsTheContinuationGo) {
    int calls = 0;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    {
        AnswerOnce<> guard([&calls, captured] { ++calls; });
        captured.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(watch.expired());

    // An empty continuation gives a guard that never counts as answered.
    AnswerOnce<int> empty{std::function<void(int)>()};
    empty(3);
    EXPECT_FALSE(empty.HasRun());
}

}  // namespace
}  // namespace table
