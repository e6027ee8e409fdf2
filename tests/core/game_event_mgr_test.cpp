/*
 * Tests the event manager that maps an id to a list of handlers: the order of calls, duplicates,
 * removal, parameters, and what handlers may do to the list while it is being run. Two listeners
 * write their names into one shared vector, so a test reads the exact order of calls from it. The
 * last test goes one level down, to the list class itself.
 */
#include "core/game_event_mgr.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

// A screen that listens, as the top bar does.
struct Listener {
    // Writes through a pointer to the fixture's vector, so both listeners add to the same record.
    void OnGold(const std::any&) { calls->push_back(name); }
    std::string name;
    std::vector<std::string>* calls;
};

class GameEventMgrTest : public testing::Test {
protected:
    // The listeners die with the fixture, so they do not stay registered after it.
    ~GameEventMgrTest() override { StartAfresh(); }

    // Makes a new callback each time; the tests rely on it being equal to earlier ones for the
    // same listener.
    HandlerEvent Of(Listener& listener) { return HandlerEvent::Of(listener, &Listener::OnGold); }

    GameEventMgr& events = GameEventMgr::Instance();
    std::vector<std::string> calls;
    Listener top{"top", &calls};
    Listener login{"login", &calls};
};

TEST_F(GameEventMgrTest, HandlersRunOnceEachInTheOrderTheyRegistered) {
    events.RegisterEvent(1100, Of(login));
    events.RegisterEvent(1100, Of(top));
    events.RegisterEvent(1100, Of(login));  // made again: the same handler
    // An empty handler is ignored and does not count towards the two below.
    events.RegisterEvent(1100, nullptr);
    events.ExecuteEvent(1100);
    EXPECT_EQ(calls, (std::vector<std::string>{"login", "top"}));
    EXPECT_EQ(events.GetEvent(1100)->Count(), 2);
    events.ExecuteEvent(1102);  // no entry: nothing
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(GameEventMgrTest, TheEntryGoesWithItsLastHandler) {
    events.RegisterEvent(1102, Of(top));
    events.RegisterEvent(1102, Of(login));
    events.UnRegisterEvent(1102, Of(top));
    // Taking away a handler that is not there must not be mistaken for removing the last one, as
    // login is still listed.
    events.UnRegisterEvent(1102, Of(top));  // not registered any more: the entry stays
    ASSERT_NE(events.GetEvent(1102), nullptr);
    events.UnRegisterEvent(1102, Of(login));
    EXPECT_EQ(events.GetEvent(1102), nullptr);
}

TEST_F(GameEventMgrTest, ParametersReachTheHandlers) {
    int total = 0;
    // The parameter must hold exactly an int, because any_cast does not convert and throws for
    // another type.
    events.RegisterEvent(1101,
                         HandlerEvent::Shared([&](const std::any& amount) { total += std::any_cast<int>(amount); }));
    events.ExecuteEvent(1101, 5);
    events.ExecuteEvent(1101, 7);
    EXPECT_EQ(total, 12);
}

TEST_F(GameEventMgrTest, AHandlerAddedDuringADispatchIsCalledInIt) {
    events.RegisterEvent(1100, HandlerEvent::Fresh([&](const std::any&) {
                             calls.push_back("first");
                             // Joins the list that is being run at this moment; the dispatch goes
                             // on to the end of the grown list, so top follows in the same call.
                             events.RegisterEvent(1100, Of(top));
                         }));
    events.ExecuteEvent(1100);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "top"}));
}

// The list is held by the dispatch, so dropping the whole entry from a handler is safe.
TEST_F(GameEventMgrTest, AHandlerMayDropTheWholeEntryAndRaiseOthers) {
    const HandlerEvent dropper = HandlerEvent::Fresh([&](const std::any&) {
        calls.push_back("dropper");
        // The nested event runs to its end first, which puts login between dropper and top.
        events.ExecuteEvent(1104);
        // Removes the entry being dispatched, yet top is still called; the entry is gone only for
        // later lookups.
        events.CleanAllEvent();
    });
    events.RegisterEvent(1100, dropper);
    events.RegisterEvent(1100, Of(top));
    events.RegisterEvent(1104, Of(login));
    events.ExecuteEvent(1100);
    EXPECT_EQ(calls, (std::vector<std::string>{"dropper", "login", "top"}));
    EXPECT_EQ(events.GetEvent(1100), nullptr);
}

TEST_F(GameEventMgrTest, AFailingHandlerEndsTheDispatchAndReachesTheCaller) {
    events.RegisterEvent(1100, HandlerEvent::Fresh([](const std::any&) { throw std::runtime_error("broken"); }));
    // Registered behind the failing handler, so the empty record proves that the dispatch stopped
    // there.
    events.RegisterEvent(1100, Of(top));
    EXPECT_THROW(events.ExecuteEvent(1100), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST(EventBaseTest, DelEventAnswersHowManyRemain) {
    EventBase base;
    const HandlerEvent a = HandlerEvent::Fresh([](const std::any&) {});
    const HandlerEvent b = HandlerEvent::Fresh([](const std::any&) {});
    EXPECT_EQ(base.DelEvent(a), 0);  // no list yet
    base.AddEvent(a);
    base.AddEvent(b);
    // Returns 0 although two handlers are listed, so 0 does not always mean that the list is
    // empty.
    EXPECT_EQ(base.DelEvent(nullptr), 0);
    EXPECT_EQ(base.DelEvent(a), 1);
    // A second removal changes nothing and reports the one handler still there.
    EXPECT_EQ(base.DelEvent(a), 1);
}

}  // namespace
}  // namespace foothill
