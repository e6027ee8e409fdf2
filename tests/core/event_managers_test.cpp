/*
 * Tests three event managers with different rules: one keeps a single callback per name and sorts
 * calls by their number of parameters, one has a list for each camera event, and one turns down
 * the message id it is given and logs that. They are shared instances and the handlers capture
 * locals by reference, so a test takes its handlers out before it ends.
 */
#include "core/event_managers.h"

#include <any>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace foothill {
namespace {

TEST(EventManagerTest, KeepsTheFirstCallbackOfANameAndCallsOnlyItsKind) {
    EventManager& events = EventManager::Instance();
    int plain = 0;
    int sum = 0;
    events.AddEventListener("tick", EventManager::EventCallback::Fresh([&] { ++plain; }));
    // The name is taken, so this callback is dropped; had it run, plain would be 100 or more.
    events.AddEventListener("tick", EventManager::EventCallback::Fresh([&] { plain += 100; }));
    events.AddEventListener("add", EventManager::EventCallback1<int>::Fresh([&](int n) { sum += n; }));
    events.TriggerEvent("tick");
    events.TriggerEvent("add");  // of another kind: passed over
    events.TriggerEvent("add", 4);
    events.TriggerEvent("none", 4);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(sum, 4);
    // A call without parameters is passed over, but a wrong number of them throws.
    EXPECT_THROW(events.TriggerEvent("add", 1, 2), std::bad_any_cast);
    EXPECT_TRUE(events.IsHaveEvent("add"));
    events.RemoveEventListener("add");
    EXPECT_FALSE(events.IsHaveEvent("add"));
    // Needed because the instance outlives plain and sum, which the callbacks refer to.
    events.Cleanup();
    EXPECT_FALSE(events.IsHaveEvent("tick"));
}

TEST(EventManagerTest, ACallbackMayRaiseAnotherEvent) {
    EventManager& events = EventManager::Instance();
    int inner = 0;
    events.AddEventListener("outer", EventManager::EventCallback::Fresh([&] { events.TriggerEvent("inner"); }));
    events.AddEventListener("inner", EventManager::EventCallback::Fresh([&] { ++inner; }));
    // The inner event is raised while the outer dispatch is still running, so a trigger must allow
    // for nesting.
    events.TriggerEvent("outer");
    EXPECT_EQ(inner, 1);
    events.Cleanup();
}

TEST(LogicEventMgrTest, EveryCameraEventHasAList) {
    LogCapture log;
    LogicEventMgr& events = LogicEventMgr::Instance();
    int calls = 0;
    // Kept in a variable because a fresh callback equals only its own copies, and the removal
    // below has to match it.
    const HandlerEvent handler = HandlerEvent::Fresh([&](const std::any&) { ++calls; });
    events.ExecuteLogicEvent(ELoigc_Event::Camera_Double, {});
    events.RegisterLogicEvent(ELoigc_Event::Camera_HitMove, handler);
    events.ExecuteLogicEvent(ELoigc_Event::Camera_HitMove, {});
    events.UnRegisterLogicEvent(ELoigc_Event::Camera_HitMove, handler);
    events.ExecuteLogicEvent(ELoigc_Event::Camera_HitMove, {});
    EXPECT_EQ(calls, 1);
    // The list stays after its last handler has gone.
    EXPECT_NE(events.GetLogicEvent(ELoigc_Event::Camera_HitMove), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MessageEventMgrTest, RefusesEveryIdAndSaysSo) {
    LogCapture log;
    MessageEventMgr& events = MessageEventMgr::Instance();
    // Fails the test if it is ever called, so a refused registration must really keep nothing.
    const HandlerEvent handler = HandlerEvent::Fresh([](const std::any&) { FAIL(); });
    events.RegisterMsgEvent(5, handler);
    events.ExecuteMsgEvent(5, {});
    events.UnRegisterMsgEvent(5, handler);
    EXPECT_EQ(events.GetMsgEvent(5), nullptr);
    // Taken after GetMsgEvent, so the three lines also show that the lookup itself logs nothing.
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::kError);
    EXPECT_EQ(lines[0].text, "RegisterMsgEvent failed! ID: [5] ");
    EXPECT_EQ(lines[1].text, "ExecuteMsgEvent failed! ID: [5] ");
    EXPECT_EQ(lines[2].level, LogLevel::kWarning);
    EXPECT_EQ(lines[2].text, "UnRegisterMsgEvent failed! ID: [5] ");
}

}  // namespace
}  // namespace foothill
