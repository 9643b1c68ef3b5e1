/*
 * Checks how events call their listeners when those listeners change the event, destroy an owner
 * or throw. Letters appended to a string record the order of calls, and a counter shows how often
 * a plain function ran.
 */
#include "platform/scene/component.h"
#include "support/expected_errors.h"

#include <gtest/gtest.h>

TEST(Events, CallASnapshotAndMayReenter)
{
    const auto owner = Object::create("owner");
    Event<int> event;
    std::string heard;
    event.subscribe(owner, [&](int depth) {
        heard += 'a';
        // This drops both listeners of the owner, yet the outer raise still calls b from its
        // snapshot. The nested raise sees only c, hence a, c, b.
        event.unsubscribe(owner);
        event.subscribe(owner, [&](int) { heard += 'c'; });
        event.raise(depth + 1);
    });
    event.subscribe(owner, [&](int) { heard += 'b'; });
    event.raise(0);
    EXPECT_EQ(heard, "acb");
}

TEST(Events, SkipTheDeadAndOutliveAListenerThatThrows)
{
    const auto first = Object::create("first");
    const auto second = Object::create("second");
    static int calls = 0;
    const auto count = +[] { ++calls; };

    Event<> event;
    event.subscribe(first, [&] {
        destroyNow(second);
        throw std::runtime_error("oops");
    });
    event.subscribe(second, [] { ADD_FAILURE() << "its owner is gone"; });
    event.subscribe(count);
    // The same function subscribed twice is held once, so one raise counts one call.
    event.subscribe(count);

    const ExpectedErrors errors;
    event.raise();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(calls, 1);
}

// A function subscribed again moves to the end, unless it is only to be there at all.
TEST(Events, AFunctionSubscribedAgainMovesToTheEndOrKeepsItsPlace)
{
    static std::string heard;
    const auto a = +[] { heard += 'a'; };
    const auto b = +[] { heard += 'b'; };
    Event<> event;
    event.subscribeIfAbsent(a);
    event.subscribe(b);
    event.subscribeIfAbsent(a);
    event.raise();
    event.subscribe(a);
    event.raise();
    EXPECT_EQ(heard, "abba");
}
