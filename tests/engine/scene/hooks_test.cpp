/*
 * Pins down when component hooks run, by comparing journals of probes over whole frames. Create
 * and enable run inside Add, while start, update and late update are driven by Frames. Within a
 * frame the starts come first, then the updates, then the late updates, and a component added
 * midway joins at the next stage still open to it. The last test checks that a throwing hook costs
 * neither its component nor its neighbours their later hooks.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/probe.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class HooksTest : public EngineTest {};

TEST_F(HooksTest, CreateAndEnableRunInsideAddAndStartRunsOnceBeforeTheFirstUpdate) {
    Node& node = Node::Create("node");
    const auto added = JournalOf([&] { node.Add<Probe>(); });
    EXPECT_THAT(added, ElementsAre("probe:create", "probe:enable"));

    const auto frames = JournalOf([&] { Frames(2); });
    EXPECT_THAT(frames, ElementsAre("probe:start", "probe:update", "probe:late", "probe:update", "probe:late"));
}

TEST_F(HooksTest, OneAddedDuringAnotherStartStartsInTheSameFrame) {
    Node& node = Node::Create("GameStart");
    Probe& first = node.Add<Probe>("first");
    // Starts are taken until none is left, so a component added by a start still gets its own
    // start and update in this frame.
    first.on_start = [](Probe& self) { self.Owner().Add<Probe>("second"); };

    const auto journal = JournalOf([&] { Frames(); });

    EXPECT_THAT(journal, ElementsAre("first:start", "second:create", "second:enable", "second:start", "first:update",
                                     "second:update", "first:late", "second:late"));
}

TEST_F(HooksTest, OneAddedDuringAnUpdateStartsBeforeTheLateUpdates) {
    Node& node = Node::Create("node");
    Probe& first = node.Add<Probe>("first");
    // The flag lives in the lambda itself. exchange returns the old value, so the first update
    // adds the component and later ones do not.
    first.on_update = [added = false](Probe& self) mutable {
        if (!std::exchange(added, true)) self.Owner().Add<Probe>("second");
    };

    const auto journal = JournalOf([&] { Frames(2); });

    // In its first frame the second probe gets a start and a late update but no update; that comes
    // one frame later.
    EXPECT_THAT(journal,
                ElementsAre("first:start", "first:update", "second:create", "second:enable", "second:start",
                            "first:late", "second:late", "first:update", "second:update", "first:late", "second:late"));
}

TEST_F(HooksTest, LowerUpdateOrdersGoFirstWhateverCameFirst) {
    Node& node = Node::Create("node");
    // The order is set after Add has returned, so it must be read later than that, when the frame
    // sorts its updates.
    node.Add<Probe>("late").order = 5;
    node.Add<Probe>("plain");
    Frames();
    // These two arrive after a frame has already run, so the newcomers must be sorted in among the
    // old ones. Plain and newcomer have equal orders and keep the order in which they were added.
    node.Add<Probe>("AppMain").order = -100;
    node.Add<Probe>("newcomer");

    const auto journal = JournalOf([&] { Frames(); });

    const auto updates = [&] {
        std::vector<std::string> found;
        for (const std::string& entry : journal) {
            // The match is on the hook after the colon, so "late:update" stays in and "plain:late"
            // drops out.
            if (entry.ends_with(":update")) found.push_back(entry);
        }
        return found;
    }();
    EXPECT_THAT(updates, ElementsAre("AppMain:update", "plain:update", "newcomer:update", "late:update"));
}

TEST_F(HooksTest, ActivationEnablesAndDisablesEveryComponentBelowAndReplaysNoStart) {
    Node& root = Node::Create("effect");
    Probe& probe = Node::Create("spark", root).Add<Probe>();
    Frames();

    const auto journal = JournalOf([&] {
        root.Hide();
        Frames();
        root.Show();
        probe.SetEnabled(false);
        probe.SetEnabled(true);
        Frames();
    });

    // The hidden frame leaves no entry between the first disable and enable. Start ran before the
    // journal began and is not repeated by either way of enabling.
    EXPECT_THAT(journal, ElementsAre("probe:disable", "probe:enable", "probe:disable", "probe:enable", "probe:update",
                                     "probe:late"));
}

TEST_F(HooksTest, AComponentThatStartsInactiveStartsWhenFirstActivated) {
    Node& node = Node::Create("panel");
    node.Hide();
    const auto created = JournalOf([&] {
        node.Add<Probe>();
        Frames(2);
    });
    // Creation does not wait for activation; enable and start do.
    EXPECT_THAT(created, ElementsAre("probe:create"));

    const auto shown = JournalOf([&] {
        node.Show();
        Frames();
    });
    EXPECT_THAT(shown, ElementsAre("probe:enable", "probe:start", "probe:update", "probe:late"));
}

TEST_F(HooksTest, AFailingHookIsLoggedAndCountedAndTheFrameGoesOn) {
    struct Broken : Component {
        void OnCreate() override { throw std::runtime_error("wake failed"); }
        void OnFocus(bool) override { throw std::runtime_error("focus failed"); }
        void OnUpdate() override { Probe::Journal().push_back("broken:update"); }
    };
    // One from create, one from start, two from the updates of two frames, and two from focus lost
    // and gained make 6.
    expected_exceptions = 6;
    Node& node = Node::Create("node");
    node.Add<Broken>();
    Probe& faulty = node.Add<Probe>("faulty");
    node.Add<Probe>("sound");
    faulty.on_start = [](Probe&) { throw std::runtime_error("start failed"); };
    faulty.on_update = [](Probe&) { throw std::out_of_range("bad index"); };

    const auto journal = JournalOf([&] {
        Frames();
        // Posted events reach the components during the next Frames call, not here.
        platform.Post({Kind::kFocusLost});
        platform.Post({Kind::kFocusGained});
        Frames();
    });

    EXPECT_THAT(journal, testing::Contains("sound:blur"));
    EXPECT_EQ(std::ranges::count(journal, "sound:update"), 2);
    EXPECT_EQ(std::ranges::count(journal, "faulty:update"), 2) << "a failure does not end the component";
    EXPECT_EQ(std::ranges::count(journal, "broken:update"), 2) << "a failed wake leaves the component in play";
    EXPECT_EQ(log.Count("wake failed"), 1);
    EXPECT_EQ(log.Count("focus failed"), 2);
    EXPECT_EQ(log.Count("start failed"), 1);
    EXPECT_EQ(log.Count("bad index"), 2);
    EXPECT_EQ(log.Lines().back().level, LogLevel::kException);
}

}  // namespace
}  // namespace foothill
