/*
 * Checks the panels that cover a change of scene or sit above everything: the loading bar, the
 * waiting screen, the day fade, the info card and the mask. They run with the framework's own
 * registry, so the real singleton logics are bound and keep their state between openings. Requests
 * made before a panel arrives, or while one is running, are the main theme. Time is stepped just
 * short of an expected end and then past it.
 */
#include <gtest/gtest.h>

#include "core/game_event_mgr.h"
#include "core/global_variable.h"
#include "framework_registry.h"
#include "framework_test.h"
#include "ui/framework/info_tip_ui.h"
#include "ui/framework/ui_currency_collect.h"
#include "widgets/button.h"
#include "widgets/event_listener.h"
#include "widgets/label_widget.h"
#include "widgets/panel.h"
#include "widgets/progress_bar.h"

namespace foothill {
namespace {

class TransitionPanelsTest : public FrameworkTest {
protected:
    TransitionPanelsTest() { UseFrameworkRegistry(); }
};

TEST_F(TransitionPanelsTest, TheLoadingBarFollowsItsEventWhileThePanelLives) {
    Panels().CreatePanel(EUILogicType::LoadingUI);
    Frame();
    // This reference is good only until the panel is destroyed further down.
    ProgressBar& bar = Panel("LoadingUI")->Get<ProgressBar>("BottomAnchor/ProgressBar");
    EXPECT_EQ(bar.Value(), 0);
    GameEventMgr::Instance().ExecuteEvent(GlobalVariable::Event_LoadingProgressbar, 0.25f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    Panels().ClosePanel(EUILogicType::LoadingUI);
    Frame();
    EXPECT_FALSE(Panel("LoadingUI")) << "it does not fade";
    // The event may be gone altogether or be left with no handlers; both mean that a later
    // progress event cannot reach the destroyed bar.
    const auto event = GameEventMgr::Instance().GetEvent(GlobalVariable::Event_LoadingProgressbar);
    EXPECT_TRUE(!event || event->Count() == 0) << "its handler went with it";
}

TEST_F(TransitionPanelsTest, AWaitHiddenBeforeItArrivesComesHiddenAndClosingOnlyHidesIt) {
    WaitLoadingUI& wait = WaitLoadingUI::Instance();
    wait.Show();
    // Hidden again before the panel has arrived, so the wish has to be kept and applied on
    // arrival.
    wait.Hide();
    Frame();
    const Ref<Node> panel = Panel("WaitLoadingUI");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsActive());
    wait.Show();
    EXPECT_TRUE(panel->IsActive());
    // For this screen closing is hiding: the same node is still there a frame later and the next
    // Show() uses it.
    wait.CloseUI();
    Frame();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsActive());
    wait.Show();
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(TransitionPanelsTest, AFadeCoversTheScreenForItsTimeAndDropsASecondRequest) {
    struct Case {
        bool battle;
        float time, fade;
    };
    // The second round needs the first panel to be gone, as a request during a running fade is
    // dropped.
    for (const Case& c : {Case{false, 1.2f, 0.4f}, Case{true, 1.1f, 0.25f}}) {
        ChangeDayEffectUI& effect = ChangeDayEffectUI::Instance();
        c.battle ? effect.BattleOpen(c.time) : effect.Open(c.time);
        Frame();
        const Ref<Node> panel = Tip("ChangeDayEffectUI");
        ASSERT_TRUE(panel);
        const TweenAlpha& cover = panel->Get<TweenAlpha>();
        const TweenAlpha& lift = panel->Get<TweenAlpha>("Sprite");
        EXPECT_EQ(cover.from, 0);
        EXPECT_EQ(cover.to, 1);
        EXPECT_FLOAT_EQ(cover.duration, c.fade);
        EXPECT_EQ(lift.from, 1);
        EXPECT_EQ(lift.to, 0);
        // The lift starts so late that it ends with the whole effect: 1.2 - 0.4 = 0.8 s, and 1.1 -
        // 0.25 = 0.85 s in battle.
        EXPECT_FLOAT_EQ(lift.delay, c.time - c.fade);
        // If this were taken, the panel would stay for 5 s and fail the last check of the round.
        effect.Open(5);
        Frame();
        EXPECT_EQ(tips->LivingChildren().size(), 1u);
        // Stops a little before the end of c.time, and the 0.2 s below step over it.
        Seconds(c.time - 0.15f);
        EXPECT_TRUE(panel) << "the running one keeps its timing";
        Seconds(0.2f);
        EXPECT_FALSE(panel);
    }
}

TEST_F(TransitionPanelsTest, TheInfoCardShowsItsTextAndClosesFromItsGround) {
    LoadTexts();
    InfoTipUI& card = InfoTipUI::Instance();
    // Index, then whether des1 and des2 are shown; index 3 shows neither.
    const std::tuple<int, bool, bool> cases[] = {{1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& [index, first, second] : cases) {
        // The index is chosen first, because the card fills itself in when the panel arrives and
        // is bound to it.
        card.Open(index);
        Panels().CreatePanelBound(InfoTipUI::kName, card);
        Frame();
        const Ref<Node> panel = Panel(InfoTipUI::kName);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->Child("info/des1").IsActive(), first) << index;
        EXPECT_EQ(panel->Child("info/des2").IsActive(), second) << index;
        const std::string shown = first ? panel->Get<LabelWidget>("info/des1").Text() : "";
        EXPECT_EQ(shown, first ? Language::GetLanguage(10120) : "");
        const std::string other = second ? panel->Get<LabelWidget>("info/des2").Text() : "";
        EXPECT_EQ(other, second ? Language::GetLanguage(10121) : "");
        Tap(panel->Child("bg"), Vec2(0, -500));
        EXPECT_FALSE(panel->Child("bg").IsActive());
        EXPECT_EQ(panel->Get<TweenScale>("info").to, Vec2(0));
        // Time for the card to shrink to nothing and the panel to go, so that the next round
        // builds a new one.
        Seconds(0.2f);
        EXPECT_FALSE(panel);
    }
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST_F(TransitionPanelsTest, TheMaskTakesNoTapsAndCarriesTheCoinBurst) {
    Panels().CreatePanel("MaskUI", nullptr);
    Frame();
    Node& behind = Node::Create("Behind", ui_parent);
    // The qualified name is needed because the fixture's own Panel() function hides the class
    // here.
    behind.Add<foothill::Panel>().SetDepth(50);
    Node& button = Node::Create("button", behind);
    button.Add<Button>().size = Vec2(200);
    int clicks = 0;
    EventListener::Get(button).on_click = [&](Node&) { ++clicks; };
    ASSERT_TRUE(Panel("MaskUI"));
    EXPECT_FALSE(log.Contains("MaskUI"));
    Tap(button);
    // The mask lies over this button, so a click that arrives proves that it lets taps through.
    EXPECT_EQ(clicks, 1);
    const Ref<Node> ring = Panel("MaskUI")->Find("TouchEffect");
    ASSERT_TRUE(ring) << "the touch is answered by a ring, which lives in the mask";
    // The ring is placed at the tapped spot in canvas coordinates, though it lives under another
    // parent than the button.
    EXPECT_EQ(ring->Position(), UIRoot::Current()->CanvasOf(button));
    Seconds(0.5f);
    EXPECT_FALSE(ring);
    ASSERT_TRUE(UICurrencyCollect::Instance());
    EXPECT_EQ(&UICurrencyCollect::Instance()->Owner(), Panel("MaskUI")->Find("CurrencyCollect").Pointer());
}

}  // namespace
}  // namespace foothill
