/*
 * Checks what happens inside one engine frame and between frames: the order of callbacks, the
 * clocks, fixed steps, focus, quitting and touch input. The tests post events to a test platform
 * or let its time pass, run frames with Frames, and compare what a Probe component wrote into a
 * shared journal. JournalOf gives the entries for one stretch of work. Posted events take effect
 * when the next frame is run, so several posts before one Frames call arrive together.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class FrameTest : public EngineTest {
protected:
    // Members are made after the base class, so EngineTest is fully constructed before this node
    // is created.
    Probe& probe = Node::Create("node").Add<Probe>();
};

TEST_F(FrameTest, AFrameRunsEventsStartsUpdatesRoutinesLateUpdatesThenDestruction) {
    probe.on_update = [](Probe&) {
        if (Input::WentDown()) Probe::Journal().push_back("pressed");
    };
    probe.NextFrame([] { Probe::Journal().push_back("routine"); });
    // The probe destroys itself in its late update, yet its disable and destroy entries follow
    // within the same frame.
    probe.on_late_update = [](Probe& self) { self.Destroy(); };
    platform.Post({Kind::kDown, Vec2(10, 10)});

    const auto journal = JournalOf([&] { Frames(); });

    EXPECT_THAT(journal, ElementsAre("probe:start", "probe:update", "pressed", "routine", "probe:late", "probe:disable",
                                     "probe:destroy"));
}

// A requested rate of 60 still gives steps of 1/30 second. The stall of 5 seconds counts as 1/3,
// and a time scale of 0.5 halves the scaled step to 1/60 but not the unscaled one. The total time
// is the sum of these three scaled steps.
TEST_F(FrameTest, TheClocksRunAtThirtyFramesAndCapAStall) {
    Clock::SetFrameRate(60);
    Frames();
    EXPECT_FLOAT_EQ(Clock::Delta(), 1.0f / 30);

    platform.Pass(5);
    Frames();
    EXPECT_EQ(Clock::Delta(), Clock::kMaxFrameTime);
    EXPECT_EQ(Clock::FrameCount(), 2);

    Clock::SetTimeScale(0.5f);
    Frames();
    EXPECT_FLOAT_EQ(Clock::Delta(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Clock::UnscaledDelta(), 1.0f / 30);
    EXPECT_FLOAT_EQ(Clock::Time(), 1.0f / 30 + 1.0f / 3 + 1.0f / 60);
}

TEST_F(FrameTest, FixedStepsComeEveryFiftiethOfAScaledSecond) {
    int steps = 0;
    struct Stepper : Component {
        explicit Stepper(int& count) : count(count) {}
        void OnFixedUpdate() override { ++count; }
        int& count;
    };
    probe.Owner().Add<Stepper>(steps);

    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        Frames();
        counts.push_back(steps);
    }
    EXPECT_THAT(counts, ElementsAre(1, 3, 5, 6)) << "what is left of a step carries over";

    platform.Pass(5);
    Frames();
    EXPECT_EQ(steps, 6 + 17) << "a stall gives at most a third of a second of steps";

    Clock::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(steps, 23);
}

TEST_F(FrameTest, WithoutFocusNoFrameRunsAndTimeStandsStill) {
    Frames();
    const float time = Clock::Time();
    const int frame = Clock::FrameCount();

    platform.Post({Kind::kFocusLost});
    const auto away = JournalOf([&] {
        Frames();
        platform.Pass(600);
        Frames(3);
    });
    EXPECT_THAT(away, ElementsAre("probe:blur"));
    EXPECT_EQ(Clock::Time(), time);
    EXPECT_EQ(Clock::FrameCount(), frame);

    // The 600 seconds spent away are dropped entirely: the first step after the return is an
    // ordinary 1/30, not the capped stall.
    platform.Post({Kind::kFocusGained});
    const auto back = JournalOf([&] { Frames(); });
    EXPECT_THAT(back, ElementsAre("probe:focus", "probe:update", "probe:late"));
    EXPECT_FLOAT_EQ(Clock::Delta(), 1.0f / 30);
}

// The engine starts with focus, so the first gain says nothing new, and a repeated loss or gain is
// dropped as well. The series ends without focus, so no update entries mix with the notices.
TEST_F(FrameTest, FocusNoticesStrictlyAlternate) {
    const auto journal = JournalOf([&] {
        for (const Kind kind : {Kind::kFocusGained, Kind::kFocusLost, Kind::kFocusLost, Kind::kFocusGained,
                                Kind::kFocusGained, Kind::kFocusLost}) {
            platform.Post({kind});
        }
        Frames();
    });
    EXPECT_THAT(journal, ElementsAre("probe:blur", "probe:focus", "probe:blur"));
}

TEST_F(FrameTest, QuittingIsAFocusLossThenTheQuitAndRunsNoMoreFrames) {
    // Runs the probe's start beforehand, to keep it out of the journal below.
    Frames();
    const auto focused = JournalOf([&] {
        engine.RequestQuit();
        Frames();
    });
    EXPECT_THAT(focused, ElementsAre("probe:blur", "probe:quit"));
    EXPECT_FALSE(engine.IsRunning());
    EXPECT_TRUE(JournalOf([&] { Frames(); }).empty());
}

// The blur has already been sent when the quit arrives, so the quit adds none. The gain posted
// after it is ignored.
TEST_F(FrameTest, AQuitWhileAwaySendsNoSecondFocusLoss) {
    const auto journal = JournalOf([&] {
        platform.Post({Kind::kFocusLost});
        platform.Post({Kind::kQuit});
        platform.Post({Kind::kFocusGained});
        Frames();
    });
    EXPECT_THAT(journal, ElementsAre("probe:blur", "probe:quit"));
}

TEST_F(FrameTest, APressAndReleaseInOneFrameAreSeenOverTwo) {
    std::vector<std::string> seen;
    probe.on_update = [&](Probe&) {
        // WentDown is asked first because IsHeld is already true in the frame of the press.
        seen.push_back(Input::WentDown() ? "down" : Input::WentUp() ? "up" : Input::IsHeld() ? "held" : "-");
    };
    platform.Post({Kind::kDown, Vec2(100, 200)});
    platform.Post({Kind::kUp, Vec2(100, 200)});
    Frames(3);
    EXPECT_THAT(seen, ElementsAre("down", "up", "-"));
    EXPECT_EQ(Input::Position(), Vec2(100, 200));
}

// No release is ever posted; losing focus makes one. The frame without focus runs no update, so
// the probe sees the release in the first frame after the return, and four frames leave three
// entries.
TEST_F(FrameTest, LosingFocusLiftsTheFingers) {
    std::vector<std::string> seen;
    probe.on_update = [&](Probe&) { seen.push_back(Input::WentUp() ? "up" : Input::IsHeld() ? "held" : "-"); };
    platform.Post({Kind::kDown, Vec2(1, 1)});
    Frames();
    platform.Post({Kind::kFocusLost});
    Frames();
    platform.Post({Kind::kFocusGained});
    Frames(2);
    EXPECT_THAT(seen, ElementsAre("held", "up", "-"));
}

}  // namespace
}  // namespace foothill
