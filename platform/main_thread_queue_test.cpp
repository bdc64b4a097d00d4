/*
 * Checks that callbacks run in posting order on a later frame, that a throw is logged without
 * stopping those behind it, and that a delay holds a callback back.
 */
#include "platform/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

TEST(MainThreadQueueTest, DeliversOnALaterFrameInOrderAndContainsThrows) {
    Engine::Instance().Reset();
    std::vector<int> order;
    ScopedLogCapture log;
    MainThreadQueue::Post([&order] { order.push_back(1); });
    MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Post([&order] { order.push_back(2); });
    MainThreadQueue::Post([&order] { order.push_back(3); }, 0.5f);
    // Post itself must run nothing, not even a callback without a delay.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(MainThreadQueue::PendingCount(), 4);
    Engine::Instance().RunFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.CountContaining("boom"), 1);
    // The half-second callback has to arrive within these frames.
    for (int i = 0; i < 40; ++i)
        Engine::Instance().RunFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0);
    Engine::Instance().Reset();
}

}  // namespace
}  // namespace platform
