/*
 * Checks what happens when an Event's listeners change while it is being raised, either through
 * tokens or because the object a listener is bound to is destroyed.
 */
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

TEST(Event, RaiseWorksOnASnapshot) {
    Event<int> changed;
    changed.Raise(1); // no listener: nothing happens
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference, and filled in only
    // afterwards. It is set by the time the raise runs that lambda.
    EventToken second;
    EventToken first = changed.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        changed.Unsubscribe(second);                                  // removed mid-raise: not called
        changed.Subscribe([&](int x) { calls.push_back("late " + std::to_string(x)); }); // from next raise
    });
    second = changed.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    changed.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7"}));
    changed.Unsubscribe(first);
    EXPECT_FALSE(first);
    changed.Unsubscribe(first); // stale token is harmless
    calls.clear();
    changed.Raise(8);
    // The first listener ran once, so it added just one late listener, and that is the only one
    // left.
    EXPECT_EQ(calls, (std::vector<std::string>{"late 8"}));
}

TEST(Event, OwnerBoundListenersDieWithTheOwnerEvenMidRaise) {
    TestWorld w;
    Event<> tick;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int bCalls = 0;
    tick.Subscribe(*a, [&] { Destroy(b); }); // destroys the next listener's owner during the raise
    tick.Subscribe(*b, [&] { ++bCalls; });
    tick.Raise();
    tick.Raise();
    EXPECT_EQ(bCalls, 0);
    // Only the listener bound to b is gone. The one bound to a stays until a is destroyed too,
    // this time outside a raise.
    EXPECT_EQ(tick.ListenerCount(), 1u);
    Destroy(a);
    EXPECT_EQ(tick.ListenerCount(), 0u);
}
