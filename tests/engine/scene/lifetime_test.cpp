/*
 * Checks how long nodes and components live and how they are found meanwhile. Destroy only marks
 * its target: it keeps its place among the children and its hooks until the frame ends, and after
 * that a Ref to it tests false. Further tests cover path lookup, activity inherited from
 * ancestors, destruction by timer, and the teardown of a whole engine. The last one moves nodes
 * between parents and compares world transforms.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class LifetimeTest : public EngineTest {};

TEST_F(LifetimeTest, ARefTestsFalseOnceItsTargetIsGoneAndThrowsWhenUsed) {
    Node& root = Node::Create("root");
    Node& child = Node::Create("child", root);
    Probe& probe = child.Add<Probe>();
    const Ref<Node> node = child;
    const Ref<Probe> component = probe;

    // Only the root is destroyed by name; the child and its probe go with it.
    root.Destroy();
    EXPECT_TRUE(node && component) << "destruction waits for the end of the frame";
    EXPECT_EQ(node->Name(), "child");
    Frames();

    EXPECT_FALSE(node);
    EXPECT_FALSE(component);
    EXPECT_EQ(node.Pointer(), nullptr);
    // A dead Ref throws on use instead of handing out a dangling pointer, and so does one that
    // never had a target.
    EXPECT_THROW(node->Name(), std::logic_error);
    EXPECT_THROW(*component, std::logic_error);
    EXPECT_THROW(Ref<Node>()->Name(), std::logic_error);
    EXPECT_EQ(node, Ref<Node>()) << "every dead reference is none";
}

TEST_F(LifetimeTest, ADoomedNodeIsStillAChildAndFoundUntilTheFrameEnds) {
    Node& list = Node::Create("list");
    Node::Create("a", list);
    Node::Create("b", list);
    // Counting upwards reaches both children because Destroy does not shorten the list. If it
    // removed them at once, index 1 would no longer exist after the first call.
    for (int i = 0; i < list.ChildCount(); ++i) list.ChildAt(i).Destroy();

    EXPECT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Children().size(), 2u);
    EXPECT_TRUE(list.LivingChildren().empty());
    EXPECT_TRUE(Scene::Find("list/b"));
    EXPECT_TRUE(list.ChildAt(0).IsDoomed());
    Frames();

    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_FALSE(Scene::Find("list/b"));
    EXPECT_THROW(list.ChildAt(0), std::out_of_range);
}

TEST_F(LifetimeTest, PathsGoThroughInactiveNodesAndNamesakesPreferTheFirstLivingOne) {
    Node& map = Node::Create("MapRoot");
    Node& inner = Node::Create("map", map);
    inner.Hide();
    // Three namesakes in order: one doomed, then two living. Lookup has to pass over the doomed
    // one although it comes first.
    Node& doomed = Node::Create("unit", inner);
    Node& first = Node::Create("unit", inner);
    Node::Create("unit", inner);
    doomed.Destroy();

    EXPECT_EQ(Scene::Find("MapRoot/map/unit").Pointer(), &first);
    EXPECT_EQ(first.Find("../..").Pointer(), &map);
    EXPECT_EQ(first.Find(".").Pointer(), &first);
    EXPECT_FALSE(Scene::Find("MapRoot/nothing/unit"));
    // The steps go from unit to map to MapRoot, and the third leaves the tree, which gives an
    // empty Ref and no exception.
    EXPECT_FALSE(first.Find("../../.."));
    first.Destroy();
    // With the first living unit now doomed too, this finds the third. After it no living namesake
    // is left, and the lookup falls back to the first in order.
    first.Find("../unit")->Destroy();
    EXPECT_EQ(Scene::Find("MapRoot/map/unit").Pointer(), &doomed) << "with only doomed namesakes, the first";

    try {
        // Find answers a missing path with an empty Ref, while Child throws and quotes the path
        // asked for.
        map.Child("map/info");
        FAIL() << "a missing child is a failure";
    } catch (const std::logic_error& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("map/info"));
    }
}

TEST_F(LifetimeTest, ActiveInTheTreeFollowsTheAncestorsButTheOwnFlagStays) {
    Node& root = Node::Create("EffectParent");
    Node& child = Node::Create("spark", root);
    root.Hide();
    // The own flag is untouched by hiding the parent, which is why the child is active again as
    // soon as it moves under a visible one.
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(child.IsActiveInTree());

    Node& elsewhere = Node::Create("elsewhere");
    child.SetParent(elsewhere);
    EXPECT_TRUE(child.IsActiveInTree());
    EXPECT_EQ(child.Path(), "elsewhere/spark");
    // The child already sits below elsewhere, so this would close a loop.
    EXPECT_THROW(elsewhere.SetParent(child), std::logic_error);
}

TEST_F(LifetimeTest, OneComponentCanBeDestroyedAlone) {
    Node& node = Node::Create("node");
    node.Add<Probe>("a");
    Probe& doomed = node.Add<Probe>("b");

    const auto journal = JournalOf([&] {
        doomed.Destroy();
        EXPECT_TRUE(node.TryGet<Probe>("."));
        Frames();
    });

    // The doomed probe still starts and updates in its last frame; disable and destroy come after
    // all the late updates.
    EXPECT_THAT(journal, ElementsAre("a:start", "b:start", "a:update", "b:update", "a:late", "b:late", "b:disable",
                                     "b:destroy"));
    EXPECT_EQ(node.GetAll<Probe>().size(), 1u);
    EXPECT_EQ(node.Get<Probe>().label, "a");
    EXPECT_FALSE(node.IsDoomed());
}

TEST_F(LifetimeTest, DestroyingANodeEndsEveryComponentBelowIt) {
    Node& root = Node::Create("root");
    root.Add<Probe>("root");
    Node::Create("child", root).Add<Probe>("child");
    Frames();

    const auto journal = JournalOf([&] {
        root.Destroy();
        Frames();
    });

    // Teardown goes parent first, and each component is disabled and destroyed before the next
    // one's turn.
    EXPECT_THAT(journal, ElementsAre("root:update", "child:update", "root:late", "child:late", "root:disable",
                                     "root:destroy", "child:disable", "child:destroy"));
}

TEST_F(LifetimeTest, DestroyAfterWaitsForScaledSeconds) {
    const Ref<Node> node = Node::Create("toast");
    // At half speed one scaled second takes two real ones: 1.9 seconds give 0.95, and 0.2 more
    // give 1.05.
    Clock::SetTimeScale(0.5f);
    node->DestroyAfter(1);
    Seconds(1.9f);
    EXPECT_TRUE(node);
    Seconds(0.2f);
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST(EngineEndTest, NodesGoWhileTheEngineAndTheSceneStillExist) {
    struct Leaving : Component {
        explicit Leaving(std::vector<std::string>& seen) : seen(seen) {}
        // Asks both the engine and the scene from within the destructor, so both must still answer
        // at that moment.
        ~Leaving() override { seen.push_back(Engine::Current().IsRunning() ? Scene::Name() + "running" : "stopped"); }
        std::vector<std::string>& seen;
    };
    // Declared outside the block because the components hold a reference to it and write to it
    // while the engine is being destroyed.
    std::vector<std::string> seen;
    {
        const TemporaryFolder data;
        HeadlessPlatform platform({.data_folder = data.Path(), .asset_folder = data.Path()});
        // Declared last and so destroyed first, while the platform and the folder it uses still
        // exist.
        Engine engine(platform);
        Node::Create("first").Add<Leaving>(seen);
        Node::Create("second").Add<Leaving>(seen);
    }
    EXPECT_THAT(seen, ElementsAre("running", "running"));
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

class ReparentTest : public EngineTest {};

// Moving a node under another while it stays put on screen, for parents turned, scaled and mirrored.
TEST_F(ReparentTest, SetParentInPlaceKeepsTheWorldTransform) {
    struct Case {
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    // Scales are equal in size on both axes, apart from the mirrored sign. An uneven scale under a
    // turned child would need a shear, which position, rotation and scale cannot express.
    const Case kParents[] = {
        {{100, -50}, 0, {1, 1}},
        {{-20, 30}, 90, {2, 2}},
        {{5, 5}, -30, {0.5f, 0.5f}},
        {{0, 0}, 45, {-1, 1}},
    };
    for (const Case& parent_case : kParents) {
        Node& parent = Node::Create("parent");
        parent.SetPosition(parent_case.position);
        parent.SetRotation(parent_case.rotation);
        parent.SetScale(parent_case.scale);
        Node& node = Node::Create("node");
        node.SetPosition({40, 70});
        node.SetRotation(20);
        node.SetScale({1.5f, 1.5f});
        const Affine before = node.WorldTransform();

        node.SetParentInPlace(parent);

        const Affine after = node.WorldTransform();
        EXPECT_EQ(node.Parent().Pointer(), &parent);
        // The origin and one point on each axis fix an affine map completely, so three matching
        // points mean the same transform.
        for (const Vec2 point : {Vec2(0, 0), Vec2(10, 0), Vec2(0, 10)}) {
            EXPECT_NEAR((after * point).x, (before * point).x, 1e-3f) << parent_case.rotation;
            EXPECT_NEAR((after * point).y, (before * point).y, 1e-3f) << parent_case.rotation;
        }
        parent.Destroy();
        Frames();
    }
}

}  // namespace
}  // namespace foothill
