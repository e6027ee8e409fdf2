/*
 * Steps TimerManager frame by frame and checks when timers fire, how they are replaced, grouped
 * and disposed of, and what a throwing callback costs. The callback serves as a timer's identity:
 * Schedule, Contains and Dispose go by it. Each step moves the clock first and then runs the
 * timers, so firings can be counted per frame. The last test turns to TimeControl and the scale it
 * gives the clock.
 */
#include "core/timer.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace foothill {
namespace {

class TimerTest : public EngineTest {
protected:
    // The manager is shared by the whole process, while the tests count their timers from zero.
    TimerTest() { timers.Init(); }

    // A frame and its timer pass, as the boot component runs them.
    void Pass(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frames();
            timers.OnUpdate();
        }
    }

    TimerTickCallback Counting(int& count) {
        // Each call makes a new callback, so two of them over the same counter are two timers. The
        // counter is held by reference and must outlive the passes.
        return TimerTickCallback::Fresh([&count](Timer&) { ++count; });
    }
    TimerTickCallback OneShot(int& count) {
        return TimerTickCallback::Fresh([&count](Timer& timer) {
            TimerManager::Instance().Dispose(timer.onTimerTick);
            ++count;
        });
    }

    TimerManager& timers = TimerManager::Instance();
};

// Frames here are 1/30 s, so 0.05 s is first passed on the second frame.
TEST_F(TimerTest, FiresWhenStrictlyPastItsIntervalAndDropsTheExcess) {
    int fired = 0;
    timers.Schedule(0.05f, Counting(fired), true);
    Pass();
    EXPECT_EQ(fired, 0);
    // Two frames make about 0.067 s, past 0.05. The 0.017 s left over is dropped, so counting
    // starts again from zero.
    Pass();
    EXPECT_EQ(fired, 1);
    // From zero it takes two frames each time, so frames 4 and 6 fire and the total is 3.
    Pass(4);
    EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, ZeroIntervalFiresEveryFrameUnlessTimeStands) {
    int fired = 0;
    timers.Schedule(0, Counting(fired), true);
    Pass(3);
    EXPECT_EQ(fired, 3);
    // No time passes at scale 0, and zero time is not strictly past an interval of 0.
    Clock::SetTimeScale(0);
    Pass(3);
    EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, SchedulingTheSameCallbackReplacesItsTimer) {
    int fired = 0;
    const TimerTickCallback callback = Counting(fired);
    const auto first = timers.Schedule(0.05f, callback, true);
    Pass();
    // The timer had already run for one frame. Scheduling again starts it from zero, so the next
    // pass, which would have fired the old one, fires nothing.
    const auto second = timers.Schedule(0.05f, callback, true);
    EXPECT_EQ(timers.Count(), 1);
    EXPECT_TRUE(timers.Contains(callback));
    EXPECT_EQ(second->CurTime(), 0);
    Pass();
    EXPECT_EQ(fired, 0);
    Pass();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timers.Dispose(callback));
    // The callback has no timer any more, and Dispose says so.
    EXPECT_FALSE(timers.Dispose(callback));
}

TEST_F(TimerTest, NamesCountUpFromOne) {
    // Read first because the sequence runs on through the process, and other tests may have made
    // timers already.
    const int before = Timer::Seq;  // 0 in a process of its own
    const auto timer = timers.Schedule(1, TimerTickCallback::Fresh([](Timer&) {}), true);
    EXPECT_EQ(timer->Name(), "Timer-" + std::to_string(before + 1));
}

TEST_F(TimerTest, DisposalsDuringAPassSkipNobodyAndStepNobodyTwice) {
    int first = 0, later = 0, after = 0, added = 0;
    const TimerTickCallback later_callback = Counting(later);
    // Disposes of its own timer, then of one that this pass has not reached yet, and adds a third,
    // all while the manager is walking its timers.
    const TimerTickCallback adder = TimerTickCallback::Fresh([&](Timer& timer) {
        TimerManager::Instance().Dispose(timer.onTimerTick);
        ++first;
        TimerManager::Instance().Dispose(later_callback);
        TimerManager::Instance().Schedule(0, Counting(added), true);
    });
    timers.Schedule(0, adder, true);
    timers.Schedule(0, later_callback, true);
    timers.Schedule(0, Counting(after), true);
    Pass();
    EXPECT_EQ(first, 1);
    // Disposed of before its turn came, so it does not fire even in the current pass.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(after, 1);
    // A timer added during a pass has its first step in the next one.
    EXPECT_EQ(added, 0);
    Pass();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(added, 1);
}

TEST_F(TimerTest, AFailingCallbackRunsOnceAndStaysRegisteredButStopped) {
    expected_exceptions = 1;
    int calls = 0;
    const auto failing = TimerTickCallback::Fresh([&](Timer&) {
        ++calls;
        throw std::runtime_error("broken");
    });
    int other = 0;
    timers.Schedule(0, failing, true);
    timers.Schedule(0, Counting(other), true);
    Pass(3);
    EXPECT_EQ(calls, 1);
    // The exception does not end the pass: the timer scheduled after the failing one fires in all
    // three.
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(timers.Contains(failing));
    EXPECT_EQ(log.Count("Timer stopped"), 1);
}

// The pool hands the disposed timer straight to the new callback, which must keep running.
TEST_F(TimerTest, AFailureAfterReschedulingLeavesTheReusedTimerRunning) {
    expected_exceptions = 1;
    int replacement = 0;
    const TimerTickCallback replacement_callback = Counting(replacement);
    const auto failing = TimerTickCallback::Fresh([&](Timer& timer) {
        TimerManager::Instance().Dispose(timer.onTimerTick);
        const auto reused = TimerManager::Instance().Schedule(0, replacement_callback, true);
        // The disposed timer object comes straight back from the pool, so the manager cannot tell
        // by the object alone whether the failing callback still owns it.
        EXPECT_EQ(reused.get(), &timer);
        throw std::runtime_error("after rescheduling");
    });
    timers.Schedule(0, failing, true);
    Pass(3);
    EXPECT_EQ(log.Count("Timer stopped"), 1);
    // The first of the three passes went to the failing callback, the other two to its
    // replacement.
    EXPECT_EQ(replacement, 2);
}

TEST_F(TimerTest, The513thTimerIsRefusedButReplacingStillWorks) {
    std::vector<TimerTickCallback> callbacks;
    for (int i = 0; i < TimerManager::Max; ++i) {
        callbacks.push_back(TimerTickCallback::Fresh([](Timer&) {}));
        ASSERT_TRUE(timers.Schedule(1, callbacks.back(), true));
    }
    // At the limit a new callback gets null and a log line, and the count stays as it was.
    EXPECT_EQ(timers.Schedule(1, TimerTickCallback::Fresh([](Timer&) {}), true), nullptr);
    EXPECT_EQ(timers.Count(), TimerManager::Max);
    EXPECT_TRUE(log.Contains("Schedule Timer failed"));
    // Replacing needs no extra place, since the callback's old timer makes way for the new one.
    EXPECT_TRUE(timers.Schedule(2, callbacks.front(), true));
    Pass();
}

TEST_F(TimerTest, GroupsCanBeCountedPausedAndDisposed) {
    const int before = Timer::Seq;
    int fired = 0;
    timers.Schedule(0, Counting(fired), 3, true);
    timers.Schedule(0, Counting(fired), 3, true);
    // Scheduled without a group, which puts it in group 0.
    timers.Schedule(0, Counting(fired), true);
    Pass();
    EXPECT_EQ(fired, 3);
    timers.PauseTimerByGroup(3);
    Pass();
    // The two timers of group 3 are paused, so one more firing comes from the third timer. Paused
    // timers still count in the listing below.
    EXPECT_EQ(fired, 4);
    timers.DebugAllTimer();
    EXPECT_TRUE(log.Contains("timeGroup[3] : 2\ntimeGroup[0] : 1\n"));
    timers.DisposeByGroup(3);
    EXPECT_EQ(timers.Count(), 1);
    EXPECT_EQ(timers.GetTimerByName("Timer-" + std::to_string(before + 3))->GroupId(), 0);
}

TEST_F(TimerTest, TimeControlDoublesAndHalvesTheTimeScale) {
    TimeControl& control = TimeControl::Instance();
    control.SetTimeScale(1);
    control.ToggleDoubleSpeed();
    EXPECT_EQ(Clock::TimeScale(), 2);
    // The scale set here is the base, and double speed still applies on top: 0.5 × 2 = 1.
    // Switching it off leaves the 0.5.
    control.SetTimeScale(0.5f);
    EXPECT_EQ(Clock::TimeScale(), 1);
    control.ToggleDoubleSpeed();
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
    control.InitializeTimecontrol();
    EXPECT_EQ(control.Now(), Clock::UnixMilliseconds());
    const std::int64_t local = Clock::UnixMilliseconds() + TimeControl::LocalOffsetSeconds() * 1000;
    // NowTime is local time in milliseconds, counted from an origin that lies 62'135'596'800'000
    // ms before the Unix epoch. The offset comes in seconds, hence the factor of 1000.
    EXPECT_EQ(control.NowTime(), local + 62'135'596'800'000);
}

}  // namespace
}  // namespace foothill
