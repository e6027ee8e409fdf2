/*
 * Opens a panel from a layout given as text, binds it to a logic that records its callbacks, and
 * checks what the binding does for that logic: wiring clicks and presses, per-frame and delayed
 * calls, loading textures, and letting go of everything when the panel closes. The first fixture
 * opens the panel while its members are being initialised, so a test body starts with a live panel
 * and two nodes to wire. Long presses and texture loads need time to pass, so those tests depend
 * on the order of their calls and waits. The layout-only fixture covers screens for which no logic
 * is registered.
 */
#include "ui/framework/ui_binding_base.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/asset_manager.h"
#include "engine/draw/material.h"
#include "engine/draw/texture.h"
#include "engine/scene/scene.h"
#include "framework_test.h"
#include "recording_logic.h"
#include "widgets/button.h"
#include "widgets/event_listener.h"
#include "widgets/sprite.h"
#include "widgets/ui_texture.h"

namespace foothill {
namespace {

class UIBindingBaseTest : public FrameworkTest {
protected:
    // Runs before the members that refer to the panel are set.
    UIBindingBase& Opened(RecordingUI& logic) {
        // The layout has to be provided before the panel is created from it, and the binding is
        // read from the logic after a frame has passed.
        ProvideLayout("BindingUI", R"(<node name="BindingUI"><node name="a"/><node name="b"/></node>)");
        Panels().CreatePanelBound("BindingUI", logic);
        Frame();
        return *logic.mono;
    }

    // The order of these members matters, since they are initialised as declared: Opened fills in
    // teach, and a and b are then looked up through it. Moving a or b above binding would search a
    // panel that is not open yet.
    RecordingUI teach;
    UIBindingBase& binding = Opened(teach);
    Node& a = teach.Child("a");
    Node& b = teach.Child("b");
    std::vector<std::string> calls;

    // Writes one entry per call, such as "a:true", so a single comparison of the list checks the
    // node, the state and the order.
    void Note(Node& go, bool state) { calls.push_back(go.Name() + (state ? ":true" : ":false")); }
    UIBindingBase::BoolDelegate Noting() {
        return [this](Node& go, bool state) { Note(go, state); };
    }
};

// What a panel lacks is counted wherever it is asked for: through the screen, or straight on one of its nodes; and so
// is what the scene or a model lacks. A lookup that says the node may be absent is not.
TEST_F(UIBindingBaseTest, LookupsOnAPanelThatFindNothingAreCounted) {
    const UILogicBase::MissedLookups& missed = UILogicBase::Missed();
    // The count is shared by all panels and may already hold misses from elsewhere, so the test
    // compares differences.
    const int before = missed.count;
    EXPECT_FALSE(a.Find("x"));
    // Child throws where the Try lookups return nothing, yet it is counted like them.
    EXPECT_ANY_THROW(b.Child("y/z"));
    EXPECT_FALSE(a.TryGet<Sprite>("../b/w"));
    EXPECT_FALSE(teach.TryFind<Node>("c"));
    EXPECT_FALSE(teach.TryFind<Sprite>("a"));
    EXPECT_EQ(missed.count, before + 5);
    // Paths are kept as they were asked for, so "../b/w" from a is listed as a/../b/w and not as
    // b/w. A node that exists but lacks the component is marked as such.
    for (const char* path : {"BindingUI: a/x", "BindingUI: b/y/z", "BindingUI: a/../b/w", "BindingUI: c",
                             "BindingUI: a (no such component)"}) {
        EXPECT_NE(std::ranges::find(missed.paths, path), missed.paths.end()) << path;
    }

    EXPECT_FALSE(ui_parent->Find("NoSuchUI"));
    EXPECT_FALSE(Scene::Find("NoSuchRoot/map"));
    Node& model = Node::Create("model");
    EXPECT_FALSE(model.Find("x"));
    // Three more misses, this time outside a panel, are listed under "scene:" with the path from
    // the root of the tree.
    EXPECT_EQ(missed.count, before + 8);
    for (const std::string& path : {"scene: " + ui_parent->Path() + "/NoSuchUI", std::string("scene: NoSuchRoot/map"),
                                    std::string("scene: model/x")}) {
        EXPECT_NE(std::ranges::find(missed.paths, path), missed.paths.end()) << path;
    }

    EXPECT_FALSE(a.FindOptional("x"));
    EXPECT_FALSE(b.TryGetOptional<Sprite>("y"));
    EXPECT_FALSE(Scene::FindOptional("NoSuchRoot/map"));
    EXPECT_FALSE(model.FindOptional("x"));
    EXPECT_EQ(missed.count, before + 8);
}

TEST_F(UIBindingBaseTest, ASecondWiringOfAClickReplacesTheFirst) {
    binding.AddClick(a, [&](Node&) { calls.push_back("first"); });
    binding.AddClick(a, [&](Node& go) { calls.push_back("second " + go.Name()); });
    EventListener::Click(a);
    EXPECT_EQ(calls, std::vector<std::string>{"second a"});
}

TEST_F(UIBindingBaseTest, LongPressCallsAtHalfASecondAndOnReleaseAfterFourTenths) {
    // The long press wired next takes the place of this handler, so "press" must not turn up in
    // the calls.
    binding.AddPress(a, [&](Node&, bool) { calls.push_back("press"); });
    binding.AddLongPress(a, Noting());
    EventListener::Press(a, true);
    // Released at 0.45 s, the hold is long enough for the false call at 0.4 s but ends before the
    // check at 0.5 s, so no true call comes first.
    Seconds(0.45f);
    EventListener::Press(a, false);
    EXPECT_EQ(calls, std::vector<std::string>{"a:false"}) << "a release between 0.4 s and 0.5 s gives only false";
    Seconds(0.2f);
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    EventListener::Press(a, true);
    Seconds(0.55f);
    EXPECT_EQ(calls, std::vector<std::string>{"a:true"});
    EventListener::Press(a, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:true", "a:false"}));

    calls.clear();
    EventListener::Press(a, true);
    Seconds(0.2f);
    EventListener::Press(a, false);
    Seconds(0.5f);
    EXPECT_TRUE(calls.empty()) << "a tap calls nothing";
}

TEST_F(UIBindingBaseTest, LongPressesOfOnePanelShareTheirState) {
    binding.AddLongPress(a, Noting());
    binding.AddLongPress(b, Noting());
    EventListener::Press(a, true);
    Seconds(0.3f);
    // With a pressed at 0 s and b at 0.3 s, a's check at 0.5 s measures a hold of 0.2 s and stays
    // silent. The check for b at 0.8 s measures the full 0.5 s and calls.
    EventListener::Press(b, true);
    Seconds(0.25f);
    EXPECT_TRUE(calls.empty()) << "pressing b restarted the shared time, so a's check finds too short a hold";
    Seconds(0.3f);
    EXPECT_EQ(calls, std::vector<std::string>{"b:true"});
    EventListener::Press(a, false);
    EventListener::Press(b, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:true", "a:false", "b:false"})) << "both read b's press time";
}

TEST_F(UIBindingBaseTest, ButtonIdsLiveOnButtonsOnly) {
    Node& button = Node::Create("button", teach.gameObject);
    button.Add<Button>();
    UIBindingBase::SetButtonID(button, 7);
    // A node without a button takes no ID: the call passes without failing, and reading the ID
    // gives -1.
    UIBindingBase::SetButtonID(a, 9);
    EXPECT_EQ(UIBindingBase::GetButtonID(button), 7);
    EXPECT_EQ(UIBindingBase::GetButtonID(a), -1);
}

TEST_F(UIBindingBaseTest, ThePerFrameActionRunsOnlyWhileThePanelIsActive) {
    int ticks = 0;
    binding.UpdateAction = [&] {
        ++ticks;
        // The assignment happens inside the closure that it replaces, so the running closure has
        // to stay alive until it returns. The first frame adds 1 and the second adds 10, which
        // makes 11.
        binding.UpdateAction = [&] { ticks += 10; };
    };
    Frame(2);
    EXPECT_EQ(ticks, 11) << "an action may replace itself while it runs";
    teach.gameObject->Hide();
    Frame(2);
    EXPECT_EQ(ticks, 11);
}

TEST_F(UIBindingBaseTest, ADelayedCallRunsAfterItsPanelIsGone) {
    int ran = 0;
    // Two calls with the same delay must both run; if they shared a key, one would take the place
    // of the other.
    UIBindingBase::BehaviourInvoke([&] { ++ran; }, 0.2f);
    UIBindingBase::BehaviourInvoke([&] { ++ran; }, 0.2f);
    teach.CloseUI();
    Seconds(0.3f);
    EXPECT_FALSE(teach.gameObject);
    EXPECT_EQ(ran, 2) << "each call has a key of its own";
}

TEST_F(UIBindingBaseTest, DestroyingThePanelUnbindsItsLogic) {
    teach.CloseUI();
    Frame();
    EXPECT_EQ(teach.destroys, 1);
    EXPECT_FALSE(teach.mono);
    EXPECT_FALSE(teach.transform);
    // The name outlives the panel, while the references to the binding and the transform are
    // cleared.
    EXPECT_EQ(teach.UIName, "BindingUI");
}

class LayoutOnlyPanelTest : public FrameworkTest {
protected:
    // The registry set here has no logic for FarmDataUI, so a panel created by its type gets none,
    // whereas CreatePanelBound can still be handed one.
    LayoutOnlyPanelTest() {
        UseRecordingRegistry();
        ProvideLayout("FarmDataUI", R"(
<node name="FarmDataUI">
  <node name="info"><node name="close"><ClosesPanel/></node><node name="next"/></node>
</node>)");
    }
};

TEST_F(LayoutOnlyPanelTest, APanelWithoutLogicClosesFromItsMarkedControlsAndLogsItsNameTwice) {
    Panels().CreatePanel(EUILogicType::FarmDataUI);
    Frame();
    const Ref<Node> panel = ui_parent->Find("FarmDataUI");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Get<UIBindingBase>().Logic(), nullptr);
    EXPECT_FALSE(panel->Child("info/next").TryGet<EventListener>()) << "nothing else on it is wired";
    EventListener::Click(panel->Child("info/close"));
    Seconds(0.3f);
    EXPECT_FALSE(panel);
    // The count is exact, so one lookup more or less on the way from opening to closing fails
    // here.
    EXPECT_EQ(log.Count("UILogicManager GetUILogic notfindFarmDataUI"), 2);
}

TEST_F(LayoutOnlyPanelTest, AnUnregisteredScreenCanBeBoundToItsLogicByHand) {
    RecordingUI farm_data;
    int called = 0;
    Panels().CreatePanelBound("FarmDataUI", farm_data, Action::Fresh([&] { ++called; }));
    Frame();
    EXPECT_EQ(farm_data.awakes, 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(farm_data.UIName, "FarmDataUI");
    // The marked control closes the panel by itself just when there is no logic; with one bound,
    // the mark wires nothing.
    EXPECT_FALSE(farm_data.Child("info/close").TryGet<EventListener>()) << "its logic wires what it needs";
    farm_data.CloseUI();
    Seconds(0.3f);
    EXPECT_EQ(farm_data.destroys, 1);
    EXPECT_FALSE(log.Contains("notfindFarmDataUI"));
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

class PanelTextureTest : public UIBindingBaseTest {
protected:
    // The base fixture has opened the panel by the time this body runs, so the texture's node can
    // be created under it. Both pictures are provided in advance under the path they are loaded
    // from.
    PanelTextureTest() {
        for (const char* name : {"portrait_a_texpkg", "portrait_b_texpkg"}) {
            auto picture = std::make_shared<Texture>(Image({4, 4}));
            picture->name = name;
            Assets::Provide(std::string("BuildResData/ResUI/Texture/") + name, picture);
        }
        texture = Node::Create("portrait", teach.gameObject).Add<UITexture>();
    }

    static int References(const std::string& name) {
        // An asset without an entry counts as zero, so a picture that was not loaded and one that
        // was fully released look the same here.
        const auto info = AssetManager::Instance().GetLocalAssetFinsishInfo(name);
        return info ? info->RefCount() : 0;
    }

    Ref<UITexture> texture;
};

TEST_F(PanelTextureTest, AMaterialTakesItsMainTextureWhenItArrives) {
    auto& quad = Node::Create("plate", teach.gameObject).Add<MaterialQuad>();
    binding.SetRenderMainTexture(quad.Owner(), "portrait_b_texpkg");
    // The picture arrives with a later frame, so the material has none right after the call.
    EXPECT_FALSE(quad.material->texture);
    Frame();
    ASSERT_TRUE(quad.material->texture);
    EXPECT_EQ(quad.material->texture->name, "portrait_b_texpkg");
    EXPECT_EQ(binding.ResourceList(), std::vector<std::string>{"portrait_b_texpkg"});
    teach.CloseUI();
    Frame();
    EXPECT_EQ(References("portrait_b_texpkg"), 0) << "released with the panel";
}

TEST_F(PanelTextureTest, ATextureIsAskedForOncePerChangeAndReleasedWithThePanel) {
    binding.SetUITexture(texture.Pointer(), "portrait_a_texpkg");
    Frame();
    ASSERT_TRUE(texture->GetTexture());
    EXPECT_EQ(texture->GetTexture()->name, "portrait_a_texpkg");
    binding.SetUITexture(texture.Pointer(), "portrait_a_texpkg");
    EXPECT_EQ(binding.ResourceList().size(), 1u) << "the picture it shows is not asked for again";

    binding.SetUITexture(texture.Pointer(), "portrait_b_texpkg");
    // The first request for b has cleared the picture, so there is nothing shown to compare with
    // and b is asked for a second time.
    binding.SetUITexture(texture.Pointer(), "portrait_b_texpkg");
    EXPECT_FALSE(texture->GetTexture()) << "cleared until the new one arrives";
    Frame();
    binding.SetUITexture(texture.Pointer(), "portrait_a_texpkg");
    Frame();
    // Every request that went out has its own entry, repeats included, while the second call for a
    // shown picture left none.
    EXPECT_EQ(binding.ResourceList(), (std::vector<std::string>{"portrait_a_texpkg", "portrait_b_texpkg",
                                                                "portrait_b_texpkg", "portrait_a_texpkg"}));
    // Switching to b did not release a. Both requests for a still hold a reference, and closing
    // the panel has to give back as many as were taken.
    EXPECT_EQ(References("portrait_a_texpkg"), 2);

    binding.SetUITexture(texture.Pointer(), "");
    EXPECT_FALSE(texture->GetTexture());
    binding.SetUITexture(nullptr, "portrait_a_texpkg");
    EXPECT_TRUE(log.Contains("SetUITexture  UITexture=null "));

    teach.CloseUI();
    Frame();
    EXPECT_EQ(References("portrait_a_texpkg"), 0);
    EXPECT_EQ(References("portrait_b_texpkg"), 0);
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST_F(UIBindingBaseTest, AMissingWidgetIsAFailureThatNamesThePanelAndThePath) {
    try {
        teach.Child("info/next");
        // Reached when the lookup does not throw, so a silent return fails the test too.
        FAIL();
    } catch (const std::out_of_range& failure) {
        EXPECT_STREQ(failure.what(), "panel \"BindingUI\" has no node \"info/next\"");
    }
    // This logic was not bound to a panel, so there is no panel to name and the failure is of the
    // more general kind.
    RecordingUI closed;
    EXPECT_THROW(closed.Child("a"), std::logic_error);
}

}  // namespace
}  // namespace foothill
