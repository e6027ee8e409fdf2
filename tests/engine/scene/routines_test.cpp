/*
 * Checks the delayed calls a component can ask for: on the next frame, after a time, or once a
 * condition holds. They run during Frames, between the updates and the late updates, and belong to
 * the component that asked.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/probe.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class RoutinesTest : public EngineTest {
protected:
    Probe& probe = Node::Create("node").Add<Probe>();
    std::vector<int> ran;
};

TEST_F(RoutinesTest, NextFrameRunsAfterTheUpdatesOfTheNextFrame) {
    // Uses up the start, so that the journal holds nothing but updates and the routine.
    Frames();
    probe.on_update = [asked = false](Probe& self) mutable {
        if (!std::exchange(asked, true)) self.NextFrame([] { Probe::Journal().push_back("routine"); });
    };
    const auto journal = JournalOf([&] { Frames(3); });
    EXPECT_THAT(journal, ElementsAre("probe:update", "probe:late", "probe:update", "routine", "probe:late",
                                     "probe:update", "probe:late"));
}

TEST_F(RoutinesTest, AfterCountsScaledSecondsAndWhenWaitsForItsCondition) {
    Clock::SetTimeScale(2);
    // The counts fit frames of a thirtieth of a second: at scale 2, 14 frames give 0.93 scaled
    // seconds and 15 give 1.
    probe.After(1, [&] { ran.push_back(Clock::FrameCount()); });
    bool ready = false;
    probe.When([&] { return ready; }, [&] { ran.push_back(-1); });

    Frames(14);
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_THAT(ran, ElementsAre(15));
    ready = true;
    Frames(2);
    EXPECT_THAT(ran, ElementsAre(15, -1)) << "each runs once";
}

TEST_F(RoutinesTest, RoutinesEndWithTheirComponentAndAFailureEndsOnlyItsOwn) {
    expected_exceptions = 1;
    Probe& other = probe.Owner().Add<Probe>("other");
    probe.After(0.5f, [&] { ran.push_back(1); });
    other.NextFrame([] { throw std::runtime_error("routine failed"); });
    other.After(0.5f, [&] { ran.push_back(2); });
    // The probe's pending call is dropped with it, so 1 never appears, while the other's timer
    // outlives its failed sibling.
    probe.Destroy();

    Seconds(1);

    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_TRUE(log.Contains("routine failed"));
}

}  // namespace
}  // namespace foothill
