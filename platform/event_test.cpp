#include "platform/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

// Both methods share a signature but store opposite signs, so got shows which of them ran and in
// what order.
struct Listener {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnOther(int v) { got.push_back(-v); }
};

struct DerivedListener : Listener {
    int own = 0;
    void OnOwn(int v) { own += v; }
};

// A free function has no object to record into, so its calls are counted here; a test must zero
// the counter before use.
int g_freeCalls = 0;
void FreeHandler(int) {
    ++g_freeCalls;
}

TEST(EventTest, IdentityRemovalOfMemberAndFreeFunctions) {
    Event<int> event;
    Listener a, b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    g_freeCalls = 0;
    event.Add(&FreeHandler);
    event.Raise(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, -1}));
    EXPECT_EQ(b.got, std::vector<int>{1});
    EXPECT_EQ(g_freeCalls, 1);

    // Same method on another object, or another method on the same object, is a different handler.
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    // Only one registration matched and it is already gone, so a second removal reports false.
    EXPECT_FALSE(event.Remove(&a, &Listener::OnValue));
    EXPECT_TRUE(event.Remove(&FreeHandler));
    event.Raise(2);
    EXPECT_EQ(a.got, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(g_freeCalls, 1);
    EXPECT_EQ(event.Count(), 2);

    // A base-class method named through a derived object is found again the same way.
    DerivedListener d;
    event.Add(&d, &DerivedListener::OnOwn);
    // The key is built from Listener, the method's class, not from DerivedListener. Add and Remove
    // both convert &d to a Listener pointer first, so their keys match.
    event.Add(&d, &Listener::OnValue);
    EXPECT_TRUE(event.Remove(&d, &Listener::OnValue));
    event.Raise(5);
    EXPECT_EQ(d.own, 5);
    EXPECT_TRUE(d.got.empty());
}

TEST(EventTest, AddSafeNeverDoubles) {
    Event<int> event;
    Listener a;
    event.AddSafe(&a, &Listener::OnValue);
    event.AddSafe(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);  // plain Add does double, as asked
    // AddSafe removes one match, the latest, then adds one: the count goes 1, 1, 2 and stays 2, so
    // the raise below delivers 3 twice.
    event.AddSafe(&a, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(a.got, (std::vector<int>{3, 3}));

    int owned = 0;
    int owner = 0;
    // Lambdas cannot be compared, so the address of owner serves as the key, and the second
    // AddSafe drops the first handler.
    event.AddSafe(&owner, [&](int) { ++owned; });
    event.AddSafe(&owner, [&](int) { ++owned; });
    event.Raise(0);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(event.RemoveOwner(&owner), 1);
    EXPECT_EQ(event.RemoveOwner(&a), 2);
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, ChangesDuringRaise) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead because the handlers capture these ids by reference before Add has returned
    // them.
    Event<>::Id second = 0, third = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);  // removed before its turn: not called in this raise
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    third = event.Add([&] {
        calls.push_back("third");
        event.Remove(third);  // removing itself while running is safe
    });
    // Raise fixes its count at 3 on entry, so the handler just added at index 3 is not reached.
    // Removed entries stay in place as null until the raise ends, which keeps the indices steady.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    event.Raise();
    // The handler added during the first raise runs from the next raise on; the one added now
    // waits for the raise after.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(event.Count(), 3);
}

TEST(EventTest, ClearDuringRaiseStopsTheRest) {
    Event<> event;
    int later = 0;
    // Raise holds its own reference to the running handler, so Clear can drop the entry without
    // destroying the lambda under way.
    event.Add([&] { event.Clear(); });
    event.Add([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(event.Count(), 0);
}

TEST(EventTest, HandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    event->Add([&] { event.reset(); });
    event->Add([&] { ++after; });
    // The handler nulls event during the call, so Raise goes through a raw pointer.
    Event<>* raw = event.get();
    raw->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 1);  // the raise finished on its own copy of the list
}

TEST(EventTest, ThrowingHandlerIsLoggedAndOthersRun) {
    ScopedLogCapture capture;
    Event<int> event;
    int ran = 0;
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([&](int) { ++ran; });
    event.Raise(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(capture.CountContaining("boom"), 1);
}

TEST(EventTest, SubscriptionRemovesOnDestructionAndOutlivesEvent) {
    Event<int> event;
    int calls = 0;
    {
        Subscription sub = event.Subscribe([&](int) { ++calls; });
        EXPECT_TRUE(sub.IsActive());
        event.Raise(1);
        // The move hands over the removal callback, so it is the destructor of moved that takes
        // the handler out.
        Subscription moved = std::move(sub);
        EXPECT_FALSE(sub.IsActive());
        event.Raise(1);
    }
    event.Raise(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.Count(), 0);

    Subscription outliving;
    {
        Event<int> shortLived;
        // The token holds only a weak reference to the handler list, which dies with shortLived.
        outliving = shortLived.Subscribe([&](int) { ++calls; });
    }
    outliving.Reset();  // its event is gone: nothing happens
    EXPECT_FALSE(outliving.IsActive());

    // A token reset from inside its own handler.
    Subscription self;
    // self is captured by reference, so the running handler sees the token assigned here; calls
    // goes from 2 to 3 on the first raise only.
    self = event.Subscribe([&](int) {
        self.Reset();
        ++calls;
    });
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(calls, 3);
}

TEST(SceneEventTest, RemoveAllListenersKeepsPersistentOnes) {
    SceneEvent<int> clicked;
    std::vector<std::string> calls;
    Listener wired;
    clicked.AddPersistentListener([&](int) { calls.push_back("wired"); });
    clicked.AddPersistentListener(&wired, &Listener::OnValue);
    clicked.AddListener([&](int) { calls.push_back("code"); });
    Listener code;
    platform::Subscription token = clicked.Subscribe(&code, &Listener::OnValue);
    clicked.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"wired", "code"}));
    EXPECT_EQ(clicked.GetPersistentEventCount(), 2);
    EXPECT_EQ(clicked.ListenerCount(), 2);

    token.Reset();
    EXPECT_EQ(clicked.ListenerCount(), 1);
    EXPECT_EQ(clicked.GetPersistentEventCount(), 2);  // a token never reaches a wired one
    clicked.RemoveAllListeners();
    calls.clear();
    clicked.Invoke(2);
    EXPECT_EQ(calls, std::vector<std::string>{"wired"});
    EXPECT_EQ(wired.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(code.got, std::vector<int>{1});
}

}  // namespace
}  // namespace platform
