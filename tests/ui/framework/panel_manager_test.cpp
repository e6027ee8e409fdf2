/*
 * Checks how the panel manager opens, closes, hides and slides screens. An open enters the name in
 * a list, the panel arrives on a later frame, its logic is bound and awakened, and then the
 * callback runs. The tests step that path with Frame() and Seconds(), and read the outcome from
 * the scene tree, from OpenList() and from the counters of the static recording logics. Closing by
 * name has three outcomes, shown here by MainUI, BagUI and WaitLoadingUI. Because those logics
 * outlive a test, the fixture resets them before each one.
 */
#include "ui/framework/panel_manager.h"

#include <gtest/gtest.h>

#include "framework_test.h"
#include "recording_logic.h"
#include "widgets/event_listener.h"

namespace foothill {
namespace {

class PanelManagerTest : public FrameworkTest {
protected:
    PanelManagerTest() {
        // Swaps in the recording logics and zeroes their counters, which would otherwise carry
        // over from the test before.
        UseRecordingRegistry();
        // The loading and waiting screens bring their own layouts.
        for (const char* name : {"MainUI", "BagUI", "TeachUI"}) ProvidePanel(name);
    }

    // Counts instead of asking for presence, because one name can be in the list more than once.
    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(Panels().OpenList(), name)); }
};

TEST_F(PanelManagerTest, APanelArrivesOnALaterFrameBoundToItsLogic) {
    RecordingUI& main = Recorded<EUILogicType::MainUI>();
    int called = 0;
    // Adds awakes and not 1, so the callback's order is tested too: run before Awake it would add
    // 0, run after it adds 1.
    Panels().CreatePanel("MainUI", Action::Fresh([&] { called += main.awakes; }));
    EXPECT_FALSE(Panel("MainUI"));
    EXPECT_EQ(Count("MainUI"), 1);
    Frame();
    const Ref<Node> panel = Panel("MainUI");
    ASSERT_TRUE(panel);
    EXPECT_EQ(called, 1) << "the screen is built before the callback";
    EXPECT_EQ(main.UIName, "MainUI");
    EXPECT_EQ(main.gameObject, panel);
    EXPECT_EQ(main.mono->Logic(), &main);
    EXPECT_EQ(panel->EffectiveLayer(), Layer::kUI);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(Count("MainUI"), 0);
}

TEST_F(PanelManagerTest, ADoubleOpenBuildsOnceSkipsTheSecondCallbackAndLeavesOneEntry) {
    int first = 0, second = 0;
    Panels().CreatePanel("TeachUI", Action::Fresh([&] { ++first; }));
    // The second request comes while the first is still loading. It builds nothing and its
    // callback is dropped, but of the two entries for the name just one is gone after the arrival,
    // so the count ends at 2 - 1 = 1.
    Panels().CreatePanel("TeachUI", Action::Fresh([&] { ++second; }));
    Frame(2);
    EXPECT_EQ(ui_parent->ChildCount(), 1);
    EXPECT_EQ(Recorded<EUILogicType::TeachUI>().awakes, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Count("TeachUI"), 1);
}

TEST_F(PanelManagerTest, AScreenClosedWhileLoadingIsBuiltInactiveAndShownAgainWithoutARebuild) {
    RecordingUI& teach = Recorded<EUILogicType::TeachUI>();
    Panels().CreatePanel(EUILogicType::TeachUI);
    // Closed before any frame has passed, so there is no panel to act on yet. The close is
    // remembered until the panel arrives: the logic is still awakened, but the node comes up
    // inactive.
    Panels().ClosePanel(EUILogicType::TeachUI);
    Frame();
    ASSERT_TRUE(Panel("TeachUI"));
    EXPECT_FALSE(Panel("TeachUI")->IsActive());
    EXPECT_EQ(teach.awakes, 1);
    int called = 0;
    // The panel exists by now, so the open finishes within the call: it is active and the callback
    // has run with no Frame() in between, and awakes stays at 1.
    Panels().CreatePanel("TeachUI", Action::Fresh([&] { ++called; }));
    EXPECT_TRUE(Panel("TeachUI")->IsActive());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(teach.awakes, 1);
}

TEST_F(PanelManagerTest, ClosingDestroysFadesOrHidesByName) {
    // One screen for each way of closing: MainUI is destroyed, BagUI fades out first, and
    // WaitLoadingUI is only hidden and keeps its node.
    for (auto type : {EUILogicType::MainUI, EUILogicType::BagUI, EUILogicType::WaitLoadingUI}) {
        Panels().CreatePanel(type);
    }
    Frame();
    const Ref<Node> main = Panel("MainUI"), bag = Panel("BagUI"), wait = Panel("WaitLoadingUI");
    const Ref<TweenAlpha> fade_in = bag->TryGet<TweenAlpha>();
    ASSERT_TRUE(fade_in);
    EXPECT_FLOAT_EQ(fade_in->duration, 0.4f);
    EXPECT_FALSE(main->TryGet<TweenAlpha>());

    for (const char* name : {"MainUI", "BagUI", "WaitLoadingUI"}) Panels().ClosePanel(name);
    EXPECT_TRUE(main) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(main);
    EXPECT_EQ(Recorded<EUILogicType::MainUI>().destroys, 1);
    EXPECT_FALSE(Recorded<EUILogicType::MainUI>().gameObject);
    ASSERT_TRUE(bag);
    EXPECT_FLOAT_EQ(bag->Get<TweenAlpha>().from, 1);
    EXPECT_FLOAT_EQ(bag->Get<TweenAlpha>().to, 0);
    EXPECT_FLOAT_EQ(bag->Get<TweenAlpha>().duration, 0.25f);
    ASSERT_TRUE(wait);
    EXPECT_FALSE(wait->IsActive());

    Panels().CreatePanel(EUILogicType::BagUI);
    EXPECT_TRUE(bag->IsActive()) << "an open during the fade finds the panel";
    // Longer than the closing fade of 0.25 s. The open above made the panel visible but did not
    // cancel the destruction at the end of that fade.
    Seconds(0.3f);
    EXPECT_FALSE(bag) << "but does not save it";
    // The hidden node is used again, so awakes is still 1 after the second open.
    Panels().CreatePanel(EUILogicType::WaitLoadingUI);
    EXPECT_TRUE(wait->IsActive());
    EXPECT_EQ(Recorded<EUILogicType::WaitLoadingUI>().awakes, 1);
}

TEST_F(PanelManagerTest, WithoutTheClosingTweenAListedScreenGoesAtOnce) {
    // Takes the closing tween's template off the effect node before the screen opens. BagUI, which
    // otherwise fades for 0.25 s, is then gone one frame after the close, and the log tells why.
    for (const Ref<TweenScale>& tween : effect->GetAll<TweenScale>()) tween->Destroy();
    Frame();
    Panels().CreatePanel(EUILogicType::BagUI);
    Frame();
    Panels().ClosePanel(EUILogicType::BagUI);
    Frame();
    EXPECT_FALSE(Panel("BagUI"));
    EXPECT_TRUE(log.Contains("PanelManager normalUIScale ==null "));
}

TEST_F(PanelManagerTest, AnOpenInTheFrameOfADestructionIsLost) {
    Panels().CreatePanel(EUILogicType::MainUI);
    Frame();
    Panels().ClosePanel("MainUI");
    int called = 0;
    // The doomed panel is still in the tree until the frame ends, so the open finds it and calls
    // back at once. Nothing new is loaded, and the frame then removes the only panel.
    Panels().CreatePanel("MainUI", Action::Fresh([&] { ++called; }));
    EXPECT_EQ(called, 1);
    Frame(2);
    EXPECT_FALSE(Panel("MainUI"));
}

TEST_F(PanelManagerTest, AMissingLayoutGivesNoPanelAndStaysInTheLoadingList) {
    Panels().CreatePanel("NoSuchUI", nullptr);
    Frame(2);
    EXPECT_FALSE(Panel("NoSuchUI"));
    // An entry goes when its panel arrives or is closed. Here nothing arrives, so the name stays
    // until ClosePanel takes it out, which works without a panel.
    EXPECT_EQ(Count("NoSuchUI"), 1);
    Panels().ClosePanel("NoSuchUI");
    EXPECT_EQ(Count("NoSuchUI"), 0);
    expected_exceptions = 0;
}

TEST_F(PanelManagerTest, TheFirstUseOfTheParentClearsWhatTheSceneLeftThere) {
    // Has to be there before Parent() is first called, since that call is what clears the
    // children. The Ref turns false once the node is destroyed.
    const Ref<Node> stale = Node::Create("Leftover", ui_parent);
    EXPECT_EQ(Panels().Parent(), ui_parent);
    Frame();
    EXPECT_FALSE(stale);
}

TEST_F(PanelManagerTest, TipPanelsLieOnTheTipsLayerAndAreNotShownAgain) {
    ProvidePanel("TipPanelUI");
    Panels().CreateTipPanel("TipPanelUI", nullptr);
    Frame();
    const Ref<Node> tip = Tip("TipPanelUI");
    ASSERT_TRUE(tip);
    EXPECT_FALSE(Panel("TipPanelUI"));
    tip->Hide();
    int called = 0;
    // Unlike CreatePanel, which shows a hidden panel again, a repeated tip request only runs the
    // callback and leaves the node as hidden as it was.
    Panels().CreateTipPanel("TipPanelUI", Action::Fresh([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(tip->IsActive());
    Panels().CloseTipPanel("TipPanelUI");
    Frame();
    EXPECT_FALSE(tip);
}

TEST_F(PanelManagerTest, ClosingAllTakesEveryScreenWithTheLoadingScreen) {
    Panels().CreatePanel(EUILogicType::LoadingUI);
    Panels().CreatePanel(EUILogicType::MainUI);
    Frame();
    // Asked for without a frame in between, so three states meet in the close: two built screens,
    // which are destroyed, and one still loading, which arrives inactive.
    Panels().CreatePanel(EUILogicType::TeachUI);
    Panels().CloseAllPanel();
    EXPECT_TRUE(Panels().OpenList().empty());
    Frame();
    EXPECT_FALSE(Panel("LoadingUI"));
    EXPECT_FALSE(Panel("MainUI"));
    EXPECT_FALSE(Panel("TeachUI")->IsActive()) << "it arrived after the close";
}

TEST_F(PanelManagerTest, ClosingAllButLoadingKeepsTheLoadingScreenAndItsEntry) {
    Panels().CreatePanel(EUILogicType::MainUI);
    Frame();
    // Still loading when the others are closed. Its entry has to survive, because a name taken off
    // the list while loading would arrive hidden.
    Panels().CreatePanel(EUILogicType::LoadingUI);
    Panels().CloseAllPanelNotLoading();
    EXPECT_EQ(Panels().OpenList(), std::vector<std::string>{"LoadingUI"});
    Frame();
    EXPECT_FALSE(Panel("MainUI"));
    EXPECT_TRUE(Panel("LoadingUI")->IsActive());
}

TEST_F(PanelManagerTest, HidingWithTheEffectFadesThenHides) {
    Node& go = Node::Create("go", ui_parent);
    Panels().HideObjWithEff(go);
    EXPECT_FLOAT_EQ(go.Get<TweenAlpha>().to, 0);
    // The fade ends between 0.2 s and 0.3 s, and the node stays active until then; hiding it at
    // the start would make the fade invisible.
    Seconds(0.2f);
    EXPECT_TRUE(go.IsActive());
    Seconds(0.1f);
    EXPECT_FALSE(go.IsActive());
    Panels().ShowObjWithEff(go);
    EXPECT_TRUE(go.IsActive());
    EXPECT_FLOAT_EQ(go.Get<TweenAlpha>().to, 1);
}

TEST_F(PanelManagerTest, CloseUIStopsThePerFrameActionAtOnce) {
    RecordingUI& bag = Recorded<EUILogicType::BagUI>();
    int ticks = 0;
    // Set before the open because it runs inside Awake. The base class has done its part by then,
    // so logic.mono can be used to install the per-frame action.
    bag.on_awake = [&](RecordingUI& logic) { logic.mono->UpdateAction = [&] { ++ticks; }; };
    Panels().CreatePanel(EUILogicType::BagUI);
    Frame(3);
    const int before = ticks;
    EXPECT_GT(before, 0);
    bag.CloseUI();
    Frame();
    EXPECT_TRUE(Panel("BagUI")) << "still fading";
    EXPECT_EQ(ticks, before);
    // The logic is static and outlives this test, while the lambda refers to the local ticks.
    bag.on_awake = nullptr;
}

TEST_F(PanelManagerTest, CloseUIOfAScreenNeverOpenedDoesNothing) {
    // A fresh logic that was never awakened, so it has no panel behind it; CloseUI must cope with
    // that.
    RecordingUI never;
    never.CloseUI();
    Frame();
    EXPECT_TRUE(ui_parent->Children().empty());
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST_F(PanelManagerTest, ASlideBringsThePanelInAndTakesTheLastOneAway) {
    Panels().CreatePanel(EUILogicType::MainUI);
    Frame();
    const Ref<Node> leaving = Panel("MainUI");
    // The leaving panel gets its tween within this call, one screen width of 750 to the left. The
    // arriving one gets its tween only when it is built, which is why a Frame() comes before it is
    // read.
    Panels().CreatePanel("TeachUI", nullptr, leaving, static_cast<int>(EUIMoveType::UIMoveType_left));
    EXPECT_EQ(leaving->Get<TweenPosition>().to, Vec2(-750, 0));
    Frame();
    const TweenPosition& arriving = Panel("TeachUI")->Get<TweenPosition>();
    EXPECT_EQ(arriving.from, Vec2(750, 0));
    EXPECT_EQ(arriving.to, Vec2(0));
    EXPECT_FLOAT_EQ(arriving.duration, effect->Get<TweenPosition>().duration);
    Seconds(0.5f);
    // The slide also closes the old panel: it is destroyed at the end of its way, with no
    // ClosePanel call.
    EXPECT_FALSE(leaving);
    EXPECT_EQ(Panel("TeachUI")->Position(), Vec2(0));
}

}  // namespace
}  // namespace foothill
