/*
 * Drives the town's HUD through its buttons and through time, and checks what it shows, what it
 * opens and which calls reach the recording town. The tests first set the state of the singletons
 * behind it, such as quests, expeditions and hero messages, and then refresh, reopen or tick the
 * HUD, which mirrors that state. Where the order of calls matters, the record is cleared
 * beforehand and compared as a whole list. One test asks the camera which touch takes a tap at
 * points across the visible pictures.
 */
#include "screens/town/main_ui.h"

#include <gtest/gtest.h>

#include "core/app_main.h"
#include "data/player/fuben_data.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/teach_ui.h"
#include "town_screen_test.h"
#include "ui/framework/panel_lookup.h"
#include "widgets/touch.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

class MainUITest : public TownScreenTest {
protected:
    // The HUD's own screens, and those of other folders that its buttons and its start open.
    static constexpr std::array kHudEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::MessageBoxUI, &TownLogic<MessageBoxUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
        UILogicEntry{EUILogicType::OpenGiftUI, &TownLogic<OpenGiftUI>},
        UILogicEntry{EUILogicType::GushiUI, &TownLogic<GushiUI>},
        UILogicEntry{EUILogicType::TeachUI, &TownLogic<TeachUI>},
        UILogicEntry{EUILogicType::FubenUI, &TownLogic<FubenUI>},
        UILogicEntry{EUILogicType::FubenInfoUI, &TownLogic<FubenInfoUI>},
        UILogicEntry{EUILogicType::HeroMsgUI, &TownLogic<HeroMsgUI>},
    };

    MainUITest() { UILogicManager::SetEntries(kHudEntries); }

    MainUI& hud = MainUI::Instance();

    bool HudShown(std::string_view path) const { return Shown("MainUI", path); }
    // Closes and opens the HUD anew so that its building runs again; the frames in between let the
    // old panel go first.
    void Reopen() {
        hud.CloseUI();
        Frame(2);
        ASSERT_FALSE(Panel("MainUI"));
        MainUI::Open();
        Frame(3);
    }
    // A frame of `seconds`, which a slow phone would take.
    void SlowFrame(float seconds) {
        // The Frame after it passes the remaining 1/30 second: 0.1 is made of 0.067 and 0.033.
        platform.Pass(seconds - 1.0 / 30);
        Frame();
    }
    void SlowSecond() {
        for (int i = 0; i < 10; ++i) SlowFrame(0.1f);
    }
    void GoodSecond() { Frame(30); }
};

TEST_F(MainUITest, EachBuildRefillsHPSetsTheTownUpAndTellsTheStoryOrTutorialOnce) {
    struct Case {
        int teach;
        std::string opens;  // empty for neither
    };
    const std::vector<Case> cases = {
        {GameData::kStoryNotTold, "GushiUI"},
        {GameData::kTutorialRunning, "TeachUI"},
        {GameData::kTutorialDone, ""},
    };
    OpenTown();
    for (const Case& c : cases) {
        GameData::Instance().TeachIndex = c.teach;
        GameData::Instance().SetHP(3);
        // Cleared just before the rebuild, so the list compared holds this build's calls and not
        // those of OpenTown.
        town.calls.clear();
        Reopen();
        EXPECT_EQ(town.calls, std::vector<std::string>{"Init"}) << c.teach;
        for (const std::string screen : {"GushiUI", "TeachUI"}) {
            EXPECT_EQ(static_cast<bool>(Panel(screen)), screen == c.opens) << c.teach << " " << screen;
            // Both are closed, so a screen left over from one case cannot pass for one opened by
            // the next.
            Panels().ForceCLosePanel(screen);
        }
        EXPECT_EQ(GameData::Instance().HP(), MainUI::kHpAtEntry);
        EXPECT_FALSE(HudShown("TR/right/del"));
        EXPECT_FALSE(HudShown("TR/right/to"));
        EXPECT_FALSE(HudShown("TR/right/change"));
        EXPECT_FALSE(HudShown("BR/Grid/gaoshiban"));
        EXPECT_FALSE(HudShown("TL/item"));
    }
}

TEST_F(MainUITest, TheQuestBarFollowsTheChain) {
    OpenTown();
    auto& tasks = TaskManager::Instance();
    tasks.ID = 103;
    tasks.State = false;
    hud.UpdateTaskUI();
    EXPECT_TRUE(HudShown("TL/task"));
    EXPECT_EQ(Text("MainUI", "TL/task/name"), "建造利刃坊");
    EXPECT_EQ(Text("MainUI", "TL/task/gold"), "400");
    EXPECT_FALSE(HudShown("TL/task/ok"));
    EXPECT_EQ(Panel("MainUI")->Get<LabelWidget>("TL/task/name").GetColor(), colors::kWhite);
    EXPECT_TRUE(HudShown("BR/Grid/shop/guild"));

    tasks.State = true;
    hud.UpdateTaskUI();
    EXPECT_TRUE(HudShown("TL/task/ok"));
    EXPECT_EQ(Panel("MainUI")->Get<LabelWidget>("TL/task/name").GetColor(), colors::kGreen);
    EXPECT_FALSE(HudShown("BR/Grid/shop/guild"));

    // Unfinished like 103 was, yet without the mark on the shop button: the mark depends on the
    // quest as well as on its state.
    tasks.ID = 106;
    tasks.State = false;
    hud.UpdateTaskUI();
    EXPECT_FALSE(HudShown("BR/Grid/shop/guild"));

    // -1 still fills the bar, with a quest of its own, whereas 0 hides it.
    tasks.ID = -1;
    hud.UpdateTaskUI();
    EXPECT_TRUE(HudShown("TL/task"));
    EXPECT_EQ(Text("MainUI", "TL/task/name"), "建造盾牌店");

    tasks.ID = 0;
    hud.UpdateTaskUI();
    EXPECT_FALSE(HudShown("TL/task"));

    // Quest 103 showed the bar above, so it is the untold story alone that hides it now.
    tasks.ID = 103;
    GameData::Instance().TeachIndex = GameData::kStoryNotTold;
    hud.UpdateTaskUI();
    EXPECT_FALSE(HudShown("TL/task"));
}

TEST_F(MainUITest, ClaimingAQuestPaysOnceHoweverOftenItIsTapped) {
    auto& tasks = TaskManager::Instance();
    tasks.ID = 101;
    tasks.State = true;
    OpenTown();
    const int before = Gold();
    // The first tap pays 400 and moves on to 102. That quest is not done, so the later taps, the
    // quick one and the one after the pause, must pay nothing.
    Tap("MainUI/TL/task/bg");
    Tap("MainUI/TL/task/bg");
    Seconds(0.4f);
    Tap("MainUI/TL/task/bg");
    EXPECT_EQ(Gold(), before + 400);
    EXPECT_EQ(tasks.ID, 102);
    EXPECT_EQ(Text("MainUI", "TL/task/name"), "雇一个哥布林");
    EXPECT_FALSE(HudShown("TL/task/ok"));
}

// The shop's closing tween must not be revived by a tap: the HUD would stay hidden once the panel went.
TEST_F(MainUITest, ATapOnTheShopWhileItFadesOutIsIgnored) {
    // BuildUI has no entry in kHudEntries, so the panel is provided by hand.
    ProvidePanel("BuildUI");
    OpenTown();
    Tap("MainUI/BR/Grid/shop");
    Frame(3);
    ASSERT_TRUE(Panel("BuildUI"));
    EXPECT_FALSE(HudShown("BR"));
    Seconds(0.5f);
    PanelManager::Instance().ClosePanel("BuildUI");
    hud.Show();
    Frame();
    // The case holds only while the closing panel still exists, so that is asserted before the
    // tap.
    ASSERT_TRUE(PanelFadesOut(EUILogicType::BuildUI));
    Tap("MainUI/BR/Grid/shop");
    Seconds(0.5f);
    EXPECT_FALSE(Panel("BuildUI"));
    EXPECT_TRUE(HudShown("BR"));
}

TEST_F(MainUITest, ArrangeModeSavesOnTheWayInAndRestoresTheHudOnTheWayOut) {
    OpenTown();
    town.calls.clear();
    Tap("MainUI/TR/right/bianji");
    // The save comes before the change of state, so what is stored is the town from before the
    // arranging.
    EXPECT_EQ(town.calls, (std::vector<std::string>{"Save", "ChangeState 3", "SetCameraSize 1"}));
    EXPECT_FALSE(HudShown("BR"));
    EXPECT_FALSE(HudShown("Right"));
    EXPECT_FALSE(HudShown("TR/right/seting"));
    EXPECT_TRUE(HudShown("TR/right/bianji/Label2"));
    EXPECT_EQ(Text("MainUI", "TR/right/bianji/Label"), Language::GetLanguage(1094));
    EXPECT_EQ(town.ticks > 0, true);

    town.calls.clear();
    Seconds(0.4f);
    Tap("MainUI/TR/right/bianji");
    EXPECT_EQ(town.calls, (std::vector<std::string>{"BianjiEnd", "ReSetNormalSize"}));
    EXPECT_TRUE(HudShown("BR"));
    EXPECT_TRUE(HudShown("TR/right/seting"));
    EXPECT_FALSE(HudShown("TR/right/bianji/Label2"));
    EXPECT_EQ(Text("MainUI", "TR/right/bianji/Label"), "");
}

// During a placement the arrange button must not end a mode that it did not start.
TEST_F(MainUITest, TheArrangeButtonDoesNothingDuringAPlacement) {
    OpenTown();
    town.state = EFarmState_seed;
    town.calls.clear();
    Tap("MainUI/TR/right/bianji");
    EXPECT_TRUE(town.calls.empty());
    EXPECT_EQ(town.state, EFarmState_seed);
}

TEST_F(MainUITest, AnExpeditionEndsOnlyAfterItsWholeTime) {
    OpenTown();
    FubenData& fuben = FubenData::Instance();
    fuben.ID = 1;
    fuben.State = EFubenState::UnderWay;
    fuben.UseTime = 600;
    // Exactly 600 of 600 seconds have gone and it still runs; the one second added later ends it,
    // so the time gone must exceed UseTime.
    fuben.StartTime = GameData::GetCurrentSecond() - 600;
    Frame(2);
    EXPECT_EQ(fuben.State, EFubenState::UnderWay);
    EXPECT_FALSE(HudShown("TL/Grid/gaoshiban"));

    // Nothing of it runs outside the normal state.
    platform.ShiftWallClock(1);
    town.state = EFarmState_Bianji;
    Frame(2);
    EXPECT_EQ(fuben.State, EFubenState::UnderWay);

    town.state = EFarmState_normal;
    Frame();
    EXPECT_EQ(fuben.State, EFubenState::ResultReady);
    EXPECT_TRUE(HudShown("TL/Grid/gaoshiban"));

    Tap("MainUI/TL/Grid/gaoshiban");
    Frame(3);
    EXPECT_TRUE(Panel("FubenInfoUI"));
    EXPECT_EQ(FubenInfoUI::Instance().ID, 1);
    EXPECT_FALSE(Panel("FubenUI"));
}

TEST_F(MainUITest, TheNoticeBoardOpensTheBoardWhileNoExpeditionIsSet) {
    OpenTown();
    // 0 stands for no expedition; with ID 1 and a result ready the same button leads to
    // FubenInfoUI.
    FubenData::Instance().ID = 0;
    hud.SetGaoshiban(true);
    Tap("MainUI/TL/Grid/gaoshiban");
    Frame(3);
    EXPECT_TRUE(Panel("FubenUI"));
    EXPECT_FALSE(Panel("FubenInfoUI"));
}

TEST_F(MainUITest, AWhileOfSlowSecondsStopsTheIconPulseAndAGoodSecondResetsTheCount) {
    const int quality = AppMain::ScreenScale;
    AppMain::ScreenScale = 2;
    town.pulse = true;
    OpenTown();
    GoodSecond();
    // Three slow seconds, a reset, and three more leave the pulse on, though they are six in all.
    // The two after that make five in a row, which stops it.
    for (int i = 0; i < 3; ++i) SlowSecond();
    GoodSecond();
    GoodSecond();
    for (int i = 0; i < 3; ++i) SlowSecond();
    EXPECT_TRUE(town.pulse);
    SlowSecond();
    SlowSecond();
    EXPECT_FALSE(town.pulse);
    // ScreenScale is static, so the value from before the test goes back.
    AppMain::ScreenScale = quality;
}

TEST_F(MainUITest, FocusLossSavesAndAReturnOffersTheTimeAway) {
    // No HUD is open yet, so leaving and returning must do nothing.
    hud.Onpause();
    hud.TimeCheck(false);
    hud.TimeCheck(true);
    EXPECT_TRUE(town.calls.empty());

    OpenTown();
    town.calls.clear();
    // A return without a leave before it offers nothing.
    hud.TimeCheck(true);
    EXPECT_TRUE(town.calls.empty());
    hud.Onpause();
    hud.TimeCheck(false);
    // Read before the clock moves: the offer has to carry the moment of leaving, not that of the
    // return an hour later.
    const int left = GameData::GetCurrentTime();
    platform.ShiftWallClock(3600);
    hud.TimeCheck(true);
    EXPECT_EQ(town.calls, (std::vector<std::string>{"Save", "CheckBackGold " + std::to_string(left)}));
    // The call to the town alone would not prove that a save reached the disk.
    EXPECT_TRUE(std::filesystem::exists(GameData::Instance().SavePath()));
}

TEST_F(MainUITest, ABubbleOpensItsHerosOldestMessageAndIsThenHidden) {
    OpenTown();
    const auto hero = GameData::Instance().AddHero(1, 7);
    auto& list = HeroMsgMnanger::Instance().HeroMsgList;
    const auto first = std::make_shared<HeroMsgData>(HeroMsgData{hero, "first"});
    const auto second = std::make_shared<HeroMsgData>(HeroMsgData{hero, "second"});
    for (const auto& msg : {first, second}) {
        list.push_back(msg);
        hud.AddHeroMsg(msg);
    }
    Frame();
    Node& grid = Panel("MainUI")->Child("TL/Grid");
    // Two bubbles and the one child the grid had before them; each message gets its own bubble,
    // named after the 7 given to AddHero.
    ASSERT_EQ(grid.ChildCount(), 3);
    EXPECT_EQ(grid.ChildAt(1).Name(), "7");
    EXPECT_TRUE(grid.ChildAt(1).IsActive());

    Tap(grid.ChildAt(1));
    Frame(3);
    ASSERT_TRUE(Panel("HeroMsgUI"));
    EXPECT_EQ(HeroMsgUI::Instance().msgData.info, "first");
    ASSERT_EQ(list.Count(), 1) << "a message leaves the list once it is open";
    EXPECT_EQ(list[0], second);
    EXPECT_FALSE(grid.ChildAt(1).IsActive());
    Tap("HeroMsgUI/info/func/Button2");
    Seconds(0.4f);
    ASSERT_FALSE(Panel("HeroMsgUI"));
    // The second bubble belongs to the same hero, and the first message has left the list, so the
    // oldest is now the second.
    Tap(grid.ChildAt(2));
    Frame(3);
    ASSERT_TRUE(Panel("HeroMsgUI"));
    EXPECT_EQ(HeroMsgUI::Instance().msgData.info, "second");
    EXPECT_TRUE(list.empty());
}

// Seen at all: active, and no node from it up to its panel is wholly transparent.
bool Visible(const Node& node, const Node& panel) {
    if (!node.IsActiveInTree()) return false;
    // Stops short of the panel, whose own alpha does not count, and ends at the root if the panel
    // is not above the node.
    for (const Node* walk = &node; walk && walk != &panel; walk = walk->Parent().Pointer()) {
        if (walk->Alpha() <= 0) return false;
    }
    return true;
}

// A node counts as under itself, so a touch on the panel's own node is accepted.
bool IsUnder(const Node& node, const Node& top) {
    for (const Node* walk = &node; walk; walk = walk->Parent().Pointer()) {
        if (walk == &top) return true;
    }
    return false;
}

// Whatever the HUD draws takes the tap itself, so that nothing on the map behind it, such as a price sign of land
// for sale, sees it: a grid of points over every picture of the top bar and the HUD, hero bubbles shown.
TEST_F(MainUITest, EveryPictureOfTheHudTakesTheTapsOnIt) {
    OpenTown();
    const auto hero = GameData::Instance().AddHero(1, 7);
    const auto message = std::make_shared<HeroMsgData>(HeroMsgData{hero, "hello"});
    HeroMsgMnanger::Instance().HeroMsgList.push_back(message);
    hud.AddHeroMsg(message);
    Frame();
    const UICamera& camera = *UICamera::Current();
    const UIRoot& root = *UIRoot::Current();
    int sprites = 0;
    for (const char* name : {"TopMenuUI", "MainUI"}) {
        const Node& panel = *Panel(name);
        for (const Ref<Sprite>& sprite : panel.GetAllBelow<Sprite>()) {
            if (!Visible(sprite->Owner(), panel)) continue;
            ++sprites;
            const Rect area = sprite->Area();
            // 5 by 5 points at 1/6 to 5/6 of each side, so the edges themselves are left out; i =
            // 3 is the middle.
            for (int i = 1; i < 6; ++i) {
                for (int j = 1; j < 6; ++j) {
                    const Vec2 local = glm::mix(area.min, area.max, Vec2(i, j) / 6.0F);
                    const Ref<Touch> hit = camera.HitTest(root.CanvasOf(sprite->Owner(), local));
                    // Hides the fixture's `hud` within the loop. The touch need not sit on the
                    // picture's own node: one anywhere in either panel will do, but no touch at
                    // all fails.
                    const bool hud =
                        hit && (IsUnder(hit->Owner(), *Panel("TopMenuUI")) || IsUnder(hit->Owner(), *Panel("MainUI")));
                    EXPECT_TRUE(hud) << sprite->Owner().Path() << " lets a tap through at " << i << "/6, " << j << "/6";
                }
            }
        }
    }
    // Guards against passing because hardly a sprite was visible.
    EXPECT_GT(sprites, 30);
}

TEST_F(MainUITest, TheButtonlessOperationsOpenTheLandMapAndThePets) {
    OpenTown();
    // Neither screen has an entry in kHudEntries, so only the opening of the panels is checked.
    hud.OpenMap();
    hud.PetBtnClick();
    Frame(3);
    EXPECT_TRUE(Panel("MapUI"));
    EXPECT_TRUE(Panel("PetUI"));
}

// The town settles an expedition whether or not the HUD is open; the markers wait for the next build.
TEST_F(MainUITest, TheNoticeBoardMarkersWaitWhileTheHudIsClosed) {
    // With no panel there is no marker to switch, and the calls must return quietly.
    EXPECT_NO_THROW(MainUI::Instance().SetGaoshiban(true));
    EXPECT_NO_THROW(MainUI::Instance().SetGaoshibanBtn(true));
    OpenTown();
    MainUI::Instance().SetGaoshiban(true);
    EXPECT_TRUE(Shown("MainUI", "TL/Grid/gaoshiban"));
}

}  // namespace
}  // namespace foothill
