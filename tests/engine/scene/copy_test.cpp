/*
 * Parses small XML templates into nodes carrying probes and checks the instances and clones made
 * from them. A NodeTemplate is parsed in its constructor, Instantiate builds nodes from it, and
 * Clone copies a live node; references inside the copied tree must end up on the new nodes. Probes
 * write their hooks to a shared journal, and JournalOf returns what a lambda added to it, so hook
 * order is compared as text.
 */
#include <gmock/gmock.h>

#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class CopyTest : public EngineTest {
protected:
    // Templates name components as text, so Probe has to be registered before one is parsed. This
    // runs again for each test.
    CopyTest() { Probe::Register(); }
};

// Partner paths start at the node that holds the component: "glow" leads from the root to its
// child, ".." from glow back to the root, "../glow" from ring to its sibling.
constexpr char kEffect[] = R"(
<node name="HealOne" at="4 5" scale="2" rotation="90" alpha="0.5" layer="SpecialEffect">
  <Probe label="root" partner="glow"/>
  <node name="glow" active="0">
    <Probe label="glow" partner=".."/>
  </node>
  <node name="ring"><Probe label="ring" partner="../glow"/></node>
</node>)";

TEST_F(CopyTest, AnInstanceIsADeepCopyWhoseReferencesPointIntoItself) {
    const NodeTemplate effect(kEffect);
    Node& anchor = Node::Create("hero");

    Node& copy = effect.Instantiate(anchor);

    EXPECT_EQ(copy.Path(), "hero/HealOne");
    EXPECT_EQ(copy.Position(), Vec2(4, 5));
    EXPECT_EQ(copy.Scale(), Vec2(2));
    EXPECT_EQ(copy.Rotation(), 90);
    EXPECT_EQ(copy.Alpha(), 0.5f);
    EXPECT_EQ(copy.Child("ring").EffectiveLayer(), Layer::kSpecialEffect);
    EXPECT_FALSE(copy.Child("glow").IsActive());
    EXPECT_EQ(copy.Get<Probe>().partner.Pointer(), &copy.Child("glow"));
    EXPECT_EQ(copy.Get<Probe>("glow").partner.Pointer(), &copy);
    EXPECT_EQ(copy.Get<Probe>("ring").partner.Pointer(), &copy.Child("glow"));

    // A copy of a copy must be redirected again, or its partner would still be the glow of the
    // first copy.
    Node& second = copy.Clone(nullptr);
    EXPECT_EQ(second.Get<Probe>().partner.Pointer(), &second.Child("glow"));
    EXPECT_EQ(second.Get<Probe>("glow").label, "glow");
}

TEST_F(CopyTest, EveryComponentOfACopyIsCreatedBeforeAnyIsEnabled) {
    const auto journal = JournalOf([] { NodeTemplate(kEffect).Instantiate(); });

    // There is no "glow:enable", because that node has active="0".
    EXPECT_THAT(journal, ElementsAre("root:create", "glow:create", "ring:create", "root:enable", "ring:enable"));
}

TEST_F(CopyTest, ReferencesOutsideTheCopyAreKeptAndDoomedChildrenAreLeftOut) {
    Node& outside = Node::Create("outside");
    Node& original = Node::Create("original");
    original.Add<Probe>().partner = outside;
    // Destroy only dooms the node. No frame passes before Clone, so the child is still in the
    // original's list and has to be skipped.
    Node::Create("leaving", original).Destroy();

    Node& copy = original.Clone(nullptr);

    EXPECT_EQ(copy.Get<Probe>().partner.Pointer(), &outside);
    EXPECT_EQ(copy.ChildCount(), 0);
}

TEST_F(CopyTest, ReactivatingAPooledEffectReplaysItsEnable) {
    Node& effect = NodeTemplate(kEffect).Instantiate();
    Frames();

    const auto journal = JournalOf([&] {
        effect.Hide();
        effect.Show();
    });

    EXPECT_THAT(journal, ElementsAre("root:disable", "ring:disable", "root:enable", "ring:enable"));
}

TEST_F(CopyTest, AMalformedTemplateIsRefusedWithItsSourceLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {R"(<node name="a"><Nothing/></node>)", "is not a component"},
        {R"(<node name="a" colour="1"/>)", "no such attribute"},
        {R"(<node name="a"><Probe source-line="shop.xml:7" partner="missing"/></node>)", "shop.xml:7"},
        {R"(<node name="a" at="1 2 3 4"/>)", "numbers"},
        {R"(<node name="a")", ""},
    };
    for (const auto& [xml, problem] : kCases) {
        try {
            // Constructing is enough to throw: even the missing partner is found without an
            // instance being made.
            NodeTemplate template_of(xml);
            ADD_FAILURE() << xml;
        } catch (const TemplateError& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(problem)) << xml;
        }
    }
}

}  // namespace
}  // namespace foothill
