/*
 * Checks when two callbacks count as the same one and what a call does once its target is gone.
 * Identity is what lets a listener be removed later by a callback made anew, so it is tested for
 * members, shared lambdas, fresh lambdas and empty callbacks, also as keys of a hash set. The
 * later tests destroy the target, a shared record or a component, and call again.
 */
#include "core/callback.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

struct Counter {
    int calls = 0;
    void Add(int amount) { calls += amount; }
    // Has the same signature as Add, so the two callbacks differ in nothing but the operation.
    void Twice(int amount) { calls += 2 * amount; }
};

struct Ticker : Component {
    int calls = 0;
    void Tick(int amount) { calls += amount; }
};

using IntCallback = Callback<int>;

// Every call passes through this one lambda expression and so has the same closure type, which is
// what makes the results equal.
IntCallback SharedOne() {
    return IntCallback::Shared([](int) {});
}

TEST(Callback, MembersAreEqualWhenMadeAgainAndDifferByObjectOrOperation) {
    Counter a, b;
    const IntCallback first = IntCallback::Of(a, &Counter::Add);
    EXPECT_EQ(first, IntCallback::Of(a, &Counter::Add));
    EXPECT_NE(first, IntCallback::Of(b, &Counter::Add));
    EXPECT_NE(first, IntCallback::Of(a, &Counter::Twice));
    // Equal callbacks must hash alike, or a hash set would keep both.
    EXPECT_EQ(CallbackHash{}(first), CallbackHash{}(IntCallback::Of(a, &Counter::Add)));
    first(3);
    EXPECT_EQ(a.calls, 3);
}

TEST(Callback, SharedIsOneKeyPerLambdaAndFreshIsNewEachTime) {
    EXPECT_EQ(SharedOne(), SharedOne());
    // The same text written elsewhere is another lambda with a type of its own.
    EXPECT_NE(SharedOne(), IntCallback::Shared([](int) {}));
    EXPECT_NE(IntCallback::Fresh([](int) {}), IntCallback::Fresh([](int) {}));
    const IntCallback fresh = IntCallback::Fresh([](int) {});
    // A copy keeps the identity of a fresh callback; making it again from the same lambda text
    // would not.
    const IntCallback copy = fresh;
    EXPECT_EQ(copy, fresh);

    std::unordered_set<CallbackKey, CallbackHash> keys{SharedOne().Key(), SharedOne().Key(), fresh.Key()};
    EXPECT_EQ(keys.size(), 2u);
}

TEST(Callback, EmptyOnesAreEqualAndThrowWhenCalled) {
    const IntCallback empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, IntCallback(nullptr));
    EXPECT_NE(empty, SharedOne());
    EXPECT_THROW(empty(1), std::exception);
}

TEST(Callback, SharedRecordsAreHeldWeakly) {
    auto record = std::make_shared<Counter>();
    const IntCallback callback = IntCallback::Of(record, &Counter::Add);
    callback(1);
    EXPECT_EQ(record->calls, 1);
    // The callback does not keep the record alive: this was the last owner, and the next call
    // finds nothing to run.
    record.reset();
    EXPECT_NO_THROW(callback(1));
}

class CallbackOnComponent : public EngineTest {};

TEST_F(CallbackOnComponent, DoesNothingOnceTheComponentIsGone) {
    Node& node = Node::Create("ticker");
    Ticker& ticker = node.Add<Ticker>();
    const IntCallback callback = IntCallback::Of(ticker, &Ticker::Tick);
    callback(2);
    EXPECT_EQ(ticker.calls, 2);
    node.Destroy();
    // Lets the destruction finish; ticker refers to a dead object from here on, so its count is
    // not read again.
    Frames();
    EXPECT_NO_THROW(callback(2));
}

}  // namespace
}  // namespace foothill
