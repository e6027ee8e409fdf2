/*
 * Exercises the screens before play: the menu, the save slots, the logo and the start page. The
 * slot tests go through real files: the stage script for LoadGameUI leaves slots 1 and 3 filled
 * and slot 2 empty, and tests then write, cut or remove files to reach other cases. TeamData and
 * MapData are shared instances that both the helpers and the screens change, so the order of
 * writing, resetting and tapping matters.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/team_data.h"
#include "screens/more/more_screen_test.h"
#include "screens/system/login_ui.h"
#include "screens/system/logo_ui.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

class TitleTest : public MoreScreenTest {
protected:
    std::string Text(const std::string& panel, const std::string& path) {
        return At(panel, path)->Get<LabelWidget>().Text();
    }
    bool Shown(const std::string& panel, const std::string& path) { return At(panel, path)->IsActive(); }
    static bool SlotExists(int n) { return std::filesystem::exists(TeamData::Instance().SlotPath(n)); }
    // Save takes the slot number from TeamIndex and the map from mapID, so both are set first.
    // They stay changed afterwards, and a test that checks loading has to reset mapID.
    static void WriteSlot(int n, int map) {
        TeamData::Instance().TeamIndex = n;
        MapData::Instance().mapID = map;
        TeamData::Instance().Save();
    }
    void OpenSlots() { Script("stage LoadGameUI\n"); }
};

TEST_F(TitleTest, TheMenuStartsAPlayerAndItsDiamondsFollowEveryCurrencyChange) {
    LoginUI::Instance().bfirstopen = true;
    Script("stage LoginUI\n");
    EXPECT_FALSE(LoginUI::Instance().bfirstopen);
    EXPECT_EQ(Text("LoginUI", "TR/Panel/Button/Label"), std::to_string(GameData::Instance().GetDiamond()));
    // No frame runs between the change and the next check, so the label has to follow the currency
    // at once.
    GameData::Instance().AddDiamond(7);
    EXPECT_EQ(Text("LoginUI", "TR/Panel/Button/Label"), std::to_string(GameData::Instance().GetDiamond()));

    // Each tap leads to another panel, so the menu is staged afresh for every button.
    for (const auto& [button, opens] : {std::pair{"Grid/chengjiu", "ChengJiuUI"},
                                        std::pair{"TR/btn/Button", "GameSetUI"}, std::pair{"Grid/new", "LoadGameUI"}}) {
        Script("stage LoginUI\n");
        Tap(std::string("LoginUI/") + button);
        EXPECT_TRUE(IsOpen(opens)) << button;
    }
    EXPECT_EQ(status, 0);
}

TEST_F(TitleTest, EmptySlotsOfferCreateButtonsThatCreateNothingAndNoDeleteMode) {
    Script("stage LoginUI\n");
    // The files are removed before the panel is made, and the panel is created directly, since
    // staging LoadGameUI would bring filled slots.
    for (int n = 1; n <= LoadGameUI::kSlots; ++n) std::filesystem::remove(TeamData::Instance().SlotPath(n));
    PanelManager::Instance().CreatePanelBound("LoadGameUI", LoadGameUI::Instance());
    Script("frames 20\n");
    for (int n = 1; n <= LoadGameUI::kSlots; ++n) {
        const std::string row = "info/Grid/" + std::to_string(n);
        EXPECT_EQ(Text("LoadGameUI", row + "/Label"), "存档" + std::to_string(n) + ":空");
        EXPECT_EQ(Text("LoadGameUI", row + "/Sprite1/Button/Label"), "创建");
        EXPECT_FALSE(Shown("LoadGameUI", row + "/Grid"));
    }
    // With every slot empty there is nothing to delete, so the button for delete mode is hidden.
    EXPECT_FALSE(Shown("LoadGameUI", "B/info/Sprite1"));
    Tap("LoadGameUI/info/Grid/2/Sprite1/Button");
    EXPECT_FALSE(SlotExists(2));
    EXPECT_TRUE(IsOpen("LoadGameUI"));
    // The tap still selects row 2, although no file is created and the panel stays open.
    EXPECT_EQ(LoadGameUI::Instance().SelectTeamIndex, 2);
    EXPECT_EQ(status, 0);
}

TEST_F(TitleTest, DeleteModeSwapsTheRowButtonsAndOutlivesTheLastSlotUntilTappedAgain) {
    OpenSlots();
    EXPECT_EQ(Text("LoadGameUI", "info/Grid/1/Label"), "存档1:地牢2");
    EXPECT_EQ(Text("LoadGameUI", "info/Grid/3/Label"), "存档3:地牢4");
    Tap("LoadGameUI/B/info/Sprite1/Button");
    EXPECT_TRUE(LoadGameUI::Instance().deleteState);
    EXPECT_EQ(Text("LoadGameUI", "B/info/Sprite1/Button/Label"), "取消删除");
    EXPECT_TRUE(Shown("LoadGameUI", "info/Grid/1/Sprite2"));
    EXPECT_FALSE(Shown("LoadGameUI", "info/Grid/1/Sprite1"));
    // Slot 2 is empty and shows no delete button even in delete mode.
    EXPECT_FALSE(Shown("LoadGameUI", "info/Grid/2/Sprite2"));

    Tap("LoadGameUI/info/Grid/1/Sprite2/Button");
    Tap("MessageBoxUI/ButtonCancle/Button");
    EXPECT_TRUE(SlotExists(1)) << "cancelling keeps the slot";
    for (const int n : {1, 3}) {
        Tap("LoadGameUI/info/Grid/" + std::to_string(n) + "/Sprite2/Button");
        Tap("MessageBoxUI/ButtonConfim/Button");
        EXPECT_FALSE(SlotExists(n));
        EXPECT_EQ(Text("LoadGameUI", "info/Grid/" + std::to_string(n) + "/Label"), "存档" + std::to_string(n) + ":空");
    }
    // Slots 1 and 3 were the only filled ones. Delete mode stays on after the last has gone and
    // ends with the tap below.
    EXPECT_TRUE(LoadGameUI::Instance().deleteState);
    Tap("LoadGameUI/B/info/Sprite1/Button");
    EXPECT_FALSE(LoadGameUI::Instance().deleteState);
    EXPECT_EQ(Text("LoadGameUI", "B/info/Sprite1/Button/Label"), "删除");
}

TEST_F(TitleTest, LoadingASlotFadesIntoTheTownAndClosesTheTitle) {
    OpenSlots();
    WriteSlot(3, 9);
    // Overwrites the 9 that WriteSlot left in memory, so that finding 9 again proves it was read
    // from the file.
    MapData::Instance().mapID = 1;
    Tap("LoadGameUI/info/Grid/3/Sprite1/Button");
    EXPECT_EQ(MapData::Instance().mapID, 9);
    // The slot's data is loaded at the tap, but the panels change only when the fade has run.
    EXPECT_TRUE(IsOpen("LoadGameUI"));
    Script("frames 40\n");
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_FALSE(IsOpen("LoadGameUI"));
}

TEST_F(TitleTest, ACutSlotFileShowsAsEmptyStaysOnDiskAndLeadsNowhere) {
    OpenSlots();
    WriteSlot(2, 5);
    const std::filesystem::path path = TeamData::Instance().SlotPath(2);
    const auto cut = std::filesystem::file_size(path) - 4;  // the map record loses its last step
    std::filesystem::resize_file(path, cut);
    // The panel is closed and created again so that its rows are built from the shortened file.
    PanelManager::Instance().ClosePanel(EUILogicType::LoadGameUI);
    Script("frames 20\n");
    PanelManager::Instance().CreatePanelBound("LoadGameUI", LoadGameUI::Instance());
    Script("frames 20\n");
    EXPECT_EQ(Text("LoadGameUI", "info/Grid/2/Label"), "存档2:空");
    Tap("LoadGameUI/info/Grid/2/Sprite1/Button");
    Script("frames 40\n");
    EXPECT_TRUE(IsOpen("LoadGameUI"));
    // Opening the panel reads the slots, so mapID holds slot 3's map 4. A 5 here would mean that
    // the cut slot 2 had been taken over.
    EXPECT_EQ(MapData::Instance().mapID, 4) << "a failed read keeps the last slot read whole, slot 3";
    EXPECT_EQ(std::filesystem::file_size(path), cut) << "the file is left as it was";
    EXPECT_EQ(status, 0);
    // The cut file is removed so that it cannot reach a later test.
    std::filesystem::remove(path);
}

TEST_F(TitleTest, TheLogoFollowsTheLanguageAndFadesAwayWhenTapped) {
    // One row gives a language number with the logo number and start text expected for it.
    // Languages 6 and 7 share logo 3, while 5 has its own; of the rows below, 1 and 2 alone have a
    // Chinese text.
    struct Case {
        int language, logo;
        const char* start;
    };
    for (const Case& each : {Case{1, 1, "点击开始"}, Case{2, 2, "點擊開始"}, Case{3, 3, "TAP START"},
                             Case{5, 5, "TAP START"}, Case{6, 3, "TAP START"}, Case{7, 3, "TAP START"}}) {
        EXPECT_EQ(LogoUI::LogoNumber(each.language), each.logo) << each.language;
        EXPECT_EQ(LogoUI::StartText(each.language), each.start) << each.language;
    }
    Script("stage LogoUI\n");
    EXPECT_TRUE(Shown("LogoUI", "top/Texture"));
    Tap("LogoUI/top/Label");
    // The tap hides the label and the line at once, while the panel stays open until its fade
    // ends.
    EXPECT_FALSE(Shown("LogoUI", "top/Label"));
    EXPECT_FALSE(Shown("LogoUI", "heronew_modelpkg/model/line"));
    EXPECT_TRUE(IsOpen("LogoUI"));
    Script("frames 130\n");
    EXPECT_FALSE(IsOpen("LogoUI"));
}

// Collects the sprite name after each of 40 single frames. Comparing whole sets fails both when a
// frame is never reached and when an unexpected name appears.
TEST_F(TitleTest, TheLogoSlimeStepsThroughItsFourFrames) {
    Script("stage LogoUI\n");
    const Ref<Node> slime = At("LogoUI", "heronew_modelpkg/model/slime");
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        Script("frames 1\n");
        seen.insert(slime->Get<Sprite>().SpriteName());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"shilaimu2_0", "shilaimu2_1", "shilaimu2_2", "shilaimu2_3"}));
}

TEST_F(TitleTest, TheStartPageFadesAndCloses) {
    Script("stage StartGameUI\n");
    Tap("StartGameUI/next");
    EXPECT_TRUE(IsOpen("StartGameUI"));
    Script("frames 70\n");
    EXPECT_FALSE(IsOpen("StartGameUI"));
}

}  // namespace
}  // namespace foothill
