/*
 * Opens the battle, auto-explore, team, revive, skill and result screens by script and checks what
 * they show against the state behind them. The tests mix real clicks and drags with direct calls
 * on the screens' singletons, and run frames in between so that the panels can catch up. Battle
 * settings, the team and the gold live in shared singletons, so several tests set their starting
 * values first or put them back at the end.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_map_logic.h"
#include "battle/battlelogic.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/battle/battle_ui.h"
#include "screens/battle/die_ui.h"
#include "screens/battle/guaji_ui.h"
#include "screens/battle/skill_choice_ui.h"
#include "screens/battle/team_ui.h"
#include "support/play_test.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class BattleScreensTest : public PlayTest {
protected:
    void Frames(int count = 10) { Script("frames " + std::to_string(count) + "\n"); }
    std::string Print(const std::string& path) {
        // One trailing newline is dropped, so that callers can compare with the bare label text.
        std::string text = Script("print " + path + "\n");
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    // The script lists the open panels separated by white space; the whole name must match, so a
    // longer name containing it does not count.
    bool IsOpen(const std::string& panel) {
        std::istringstream names(Script("panels\n"));
        for (std::string name; names >> name;) {
            if (name == panel) return true;
        }
        return false;
    }
    // Null if the panel parent, the panel or the path is missing, so callers can test the result
    // instead of crashing.
    static Ref<Node> At(const std::string& panel, const std::string& path) {
        const Ref<Node> parent = PanelManager::Instance().Parent();
        const Ref<Node> root = parent ? parent->Find(panel) : nullptr;
        return root ? root->Find(path) : nullptr;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // Without a built toast panel the list is empty. The child named herotip is passed over
        // before its label is asked for.
        const Ref<Node> panel = PopWordUI::Instance().gameObject;
        if (!panel) return texts;
        for (const Ref<Node>& child : panel->LivingChildren()) {
            if (child->IsActive() && child->Name() != "herotip") texts.push_back(child->Get<LabelWidget>().Text());
        }
        return texts;
    }
    // A missing node also reads as not shown, so false alone does not prove that the node exists.
    static bool Shown(const std::string& panel, const std::string& path) {
        const Ref<Node> node = At(panel, path);
        return node && node->IsActiveInTree();
    }
};

TEST_F(BattleScreensTest, TheBattleHudFollowsAutoExploreAndItsAutoButtonToggles) {
    Script("stage battle\n");
    EXPECT_EQ(Print("BattleUI/info2/Button1/Label"), BattleUI::kAutoOff);
    // Two sides of nine places and the one in the centre: 9 + 9 + 1 = 19.
    int markers = 0;
    for (const char* side : {"info/pos/", "info/pose/"}) {
        for (int i = 0; i < 9; ++i) markers += At("BattleUI", side + std::to_string(i) + "/se") ? 1 : 0;
    }
    markers += At("BattleUI", "info/center/-1/se") ? 1 : 0;
    EXPECT_EQ(markers, 19);
    EXPECT_TRUE(At("BattleUI", "info/pose/4/se/4"));
    EXPECT_FALSE(Shown("BattleUI", "info/option"));

    Script("click BattleUI/info2/Button1\n");
    EXPECT_EQ(Print("BattleUI/info2/Button1/Label"), BattleUI::kAutoOn);
    EXPECT_TRUE(Battlelogic::Instance().BAuto);
    Script("frames 12\nclick BattleUI/info2/Button1\n");
    EXPECT_EQ(Print("BattleUI/info2/Button1/Label"), BattleUI::kAutoOff);
    // The fallback of -1 is neither on nor off, so a choice that was never stored fails here too.
    EXPECT_EQ(Prefs::GetInt("autoTag", -1), 0);

    // Built again while auto-explore is on, it plays by itself whatever was stored.
    BattleUI::Instance().CloseBattle();
    Frames();
    // The click above stored 0, so the label can turn on only through this tag. It has to be set
    // before Open.
    BattleMapLogic::Instance().GuajiTag = 10;
    BattleUI::Instance().Open();
    Frames();
    EXPECT_EQ(Print("BattleUI/info2/Button1/Label"), BattleUI::kAutoOn);
    EXPECT_EQ(Prefs::GetInt("autoTag", -1), 1);
    BattleMapLogic::Instance().GuajiTag = 0;
    EXPECT_EQ(status, 0);
}

TEST_F(BattleScreensTest, ThePauseAlmostStopsTheBattleAndContinuingRestoresItsSpeed) {
    Script("stage battle\nclick BattleUI/top/pause\nframes 5\n");
    ASSERT_TRUE(IsOpen("BattlePauseUI"));
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.01f);
    // Changed while the pause is up, so continuing has to work from the setting as it stands. The
    // setting is not the clock's factor itself: 4 gives 2.2.
    Battlelogic::Instance().TimeScale = 4;
    Script("click BattlePauseUI/info/jixu\nframes 5\n");
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 2.2f);
    EXPECT_FALSE(IsOpen("BattlePauseUI"));
    // The field and the clock are separate, so SetTimeScale follows the assignment to leave the
    // normal speed behind.
    Battlelogic::Instance().TimeScale = 1;
    Battlelogic::Instance().SetTimeScale();
    EXPECT_EQ(status, 0);
}

TEST_F(BattleScreensTest, AutoExploreTicksShowTheTagAndOkStoresTheSum) {
    // The decimal digits of the tag are the three ticks, with leading zeros understood: 10 is 010
    // and ticks only the second, 101 ticks all but the second.
    const std::pair<int, std::array<bool, 3>> cases[] = {
        {111, {true, true, true}}, {10, {false, true, false}}, {0, {false, false, false}}, {101, {true, false, true}}};
    Script("stage GuajiUI\n");
    for (const auto& [tag, ticks] : cases) {
        // The tag changes while the panel is closed, so the ticks checked below must come from the
        // next Open.
        PanelManager::Instance().ClosePanel(EUILogicType::GuajiUI);
        Frames(10);
        BattleMapLogic::Instance().GuajiTag = tag;
        GuajiUI::Instance().Open();
        Frames(3);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Shown("GuajiUI", "info/Grid/" + std::to_string(i) + "/sp"), ticks[i - 1]) << tag << " " << i;
    }
    // Options 1 and 3 of the last: the second is ticked on and off again, and OK stores 101.
    Script("click GuajiUI/info/Grid/2/bg\nframes 12\nclick GuajiUI/info/Grid/2/bg\nframes 12\nclick GuajiUI/info/ok\n");
    EXPECT_EQ(BattleMapLogic::Instance().GuajiTag, 101);
    Frames(40);
    EXPECT_FALSE(IsOpen("GuajiUI"));
    BattleMapLogic::Instance().GuajiTag = 0;
    EXPECT_EQ(status, 0);
}

class TeamScreenTest : public BattleScreensTest {
protected:
    // Changes only the stored list, which may be shorter than the team; a panel already open is
    // not told.
    void Team(std::vector<int> slots) {
        GameData& data = GameData::Instance();
        data.TeamUIdList.clear();
        for (int uid : slots) data.TeamUIdList.push_back(uid);
    }
    // Reads through TeamUI::Slot, so there are kSlots entries however short the stored list is.
    static std::vector<int> Slots() {
        std::vector<int> slots;
        for (int i = 0; i < TeamUI::kSlots; ++i) slots.push_back(TeamUI::Slot(i));
        return slots;
    }
    void Open() {
        TeamUI::Instance().Open();
        Frames();
    }
};

TEST_F(TeamScreenTest, ATappedPetTakesTheFirstFreeSlotOrLeavesTheTeam) {
    Script("stage TeamUI\n");
    Team({5, 0, 7, 0, 0, 0});
    std::vector<std::pair<int, int>> details;
    // The callback is static and holds a reference to the local list, so it must be cleared before
    // this test returns.
    TeamUI::openPetInfo = [&](int uid, int view) { details.emplace_back(uid, view); };
    TeamUI& team = TeamUI::Instance();
    // The name of the node is the pet's uid; PetItemClick learns from it which pet was tapped.
    Node& nine = Node::Create("9");
    Node& five = Node::Create("5");
    // Slot 1 is the first zero in 5, 0, 7, so 9 goes there. Tapping 5 then empties slot 0, and the
    // others stay where they are.
    team.PetItemClick(nine);
    EXPECT_THAT(Slots(), testing::ElementsAre(5, 9, 7, 0, 0, 0));
    team.PetItemClick(five);
    EXPECT_THAT(Slots(), testing::ElementsAre(0, 9, 7, 0, 0, 0));
    EXPECT_FALSE(Shown("TeamUI", "info/Grid/0/h"));

    // All six slots are taken and 5 is in none of them, so the tap opens the pet's details
    // instead.
    Team({1, 2, 3, 4, 6, 8});
    team.PetItemClick(five);
    EXPECT_THAT(details, testing::ElementsAre(std::pair{5, TeamUI::kViewFromList}));
    // A pet outside the team still loses its list mark.
    const Ref<Node> list = At("TeamUI", "info/b/ScrollView/parent");
    ASSERT_TRUE(list);
    // The list entry carries the uid 77 as its name, and the mask beneath it is the mark to be
    // hidden.
    Node& mask = Node::Create("mask", Node::Create("77", list));
    team.OutTeam(77);
    EXPECT_THAT(Slots(), testing::ElementsAre(1, 2, 3, 4, 6, 8));
    EXPECT_FALSE(mask.IsActive());
    TeamUI::openPetInfo = nullptr;
    // Created without a parent, these two are removed by the test itself.
    nine.Destroy();
    five.Destroy();
}

TEST_F(TeamScreenTest, AShortTeamReadsEmptySlotsAndClosingWithoutPetsIsRefused) {
    Script("stage TeamUI\n");
    Team({});
    EXPECT_FALSE(TeamUI::Instance().bInTeam(0) && TeamUI::Slot(5) != 0);
    // This tap asks the screen to close. It is refused while the team is empty; the same tap works
    // below once a pet is in.
    Script("tap 375 60\nframes 10\n");
    EXPECT_TRUE(IsOpen("TeamUI"));
    EXPECT_THAT(Toasts(), testing::Contains(Language::GetLanguage(TeamUI::kEmptyTeamText)));
    // Writing slot 3 of an empty list grows it to all six entries, not just to four.
    TeamUI::SetSlot(3, 7);
    EXPECT_EQ(GameData::Instance().TeamUIdList.size(), 6u);
    Script("frames 12\ntap 375 60\nframes 5\n");
    EXPECT_FALSE(IsOpen("TeamUI"));
}

TEST_F(TeamScreenTest, DroppingAFigureOnAnotherSlotSwapsThemAndElsewhereItSlidesBack) {
    Script("stage TeamUI\n");
    Team({5, 0, 7, 0, 0, 0});
    // Team changed only the data, so the panel is closed and opened again to show figures for the
    // new slots.
    PanelManager::Instance().ClosePanel("TeamUI");
    Frames(2);
    Open();
    const Ref<Node> figure = At("TeamUI", "info/Grid/2/h");
    ASSERT_TRUE(figure && figure->IsActiveInTree());
    // Slot 2 stands at canvas (575, 383) from the top left, slot 4 at (375, 593).
    Script("drag 575 383 375 593\nframes 2\n");
    // Entries 2 and 4 change places: 5, 0, 7, 0, 0, 0 becomes 5, 0, 0, 0, 7, 0. An empty slot is
    // swapped like a full one.
    EXPECT_THAT(Slots(), testing::ElementsAre(5, 0, 0, 0, 7, 0));
    EXPECT_EQ(figure->Position(), Vec2(0)) << "dropped, it stands in its slot again";

    // Let go away from any slot 500 pixels off, it glides back in 0.1 s, three frames.
    const Ref<Node> moved = At("TeamUI", "info/Grid/0/h");
    Script("drag 175 383 175 883\n");
    // No frames are run after the drag, so the figure is caught still on its way back.
    EXPECT_NE(moved->Position(), Vec2(0));
    Frames(3);
    EXPECT_EQ(moved->Position(), Vec2(0));
    EXPECT_THAT(Slots(), testing::ElementsAre(5, 0, 0, 0, 7, 0));
}

TEST_F(BattleScreensTest, ReviveCostsFiveHundredGoldOrIsRefused) {
    Script("stage DieUI\n");
    GameData& data = GameData::Instance();
    // All gold is spent first, so 499 is exactly one short of the price. One more makes 500, and
    // the revival leaves 0.
    data.UseGold(data.GetGold());
    data.AddGold(499);
    Script("click DieUI/info/Button\nframes 10\n");
    EXPECT_TRUE(IsOpen("DieUI"));
    EXPECT_EQ(data.GetGold(), 499);
    EXPECT_THAT(Toasts(), testing::Contains(Language::GetLanguage(DieUI::kTooLittleGoldText)));
    data.AddGold(1);
    Script("frames 12\nclick DieUI/info/Button\nframes 10\n");
    EXPECT_FALSE(IsOpen("DieUI"));
    EXPECT_EQ(data.GetGold(), 0);
}

TEST_F(BattleScreensTest, ChoosingASkillToLearnMarksOnlyThatSlot) {
    Script("stage SkillAddUI\n");
    const Ref<Node> second = At("SkillAddUI", "info/Grid/1/info");
    ASSERT_TRUE(second);
    // The click is handed the info node inside slot 1, while the mark is its sibling, se.
    SkillAddUI::Instance().SkillSeClick(*second);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown("SkillAddUI", "info/Grid/" + std::to_string(i) + "/se"), i == 1) << i;
    // No skill is offered in this edition, so the tooltip stays shut.
    SkillAddUI::Instance().SkillInfoClick(*second);
    Frames(3);
    EXPECT_FALSE(IsOpen("SkillInfoUI"));
}

TEST_F(BattleScreensTest, TheResultScreenClosesTheUnitDetailAndTheSkillTooltip) {
    Script("stage BattleUnitInfoUI\n");
    Script("stage SkillInfoUI\n");
    ASSERT_TRUE(IsOpen("SkillInfoUI"));
    BattleResultUI::Instance().Open();
    Frames();
    EXPECT_TRUE(IsOpen("BattleResultUI"));
    EXPECT_FALSE(IsOpen("SkillInfoUI"));
    EXPECT_FALSE(IsOpen("BattleUnitInfoUI"));
}

}  // namespace
}  // namespace foothill
