/*
 * Checks the equipment detail screen: how rows are worded and coloured, what a re-roll with a
 * locked row keeps, and what breaking a piece up returns. Each test starts from the staged sword
 * and taps through the detail page to the re-roll page or the confirmation box. Results are read
 * both from the labels and from the equipment record behind them, since a new roll stays pending
 * until it is kept or dropped.
 */
#include "screens/hero/equip_info_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

using testing::Contains;

// Item id used to see whether the sword is still in the bag: 1 before it is broken up, 0 after.
constexpr int kSword = 3001;

// The stage's sword: quality 4, level 3, rows attack 3.5, health 7.5 % and crit 5.5; two upgrade stones and three
// re-roll stones in the bag.
class EquipInfoUITest : public MoreScreenTest {
protected:
    void SetUp() override { Script("stage EquipInfoUI\n"); }
    // Follows the piece now on screen and returns the record itself, so writing through it changes
    // the piece. It dereferences the lookup, so do not call it once the piece has been broken up.
    static EquipData& Roll() { return *GameData::Instance().GetEquipData(EquipInfoUI::Instance().UID); }
    std::string Text(const std::string& path) { return At("EquipInfoUI", path)->Get<LabelWidget>().Text(); }
    bool Shown(const std::string& path) { return At("EquipInfoUI", path)->IsActive(); }
    std::string Lock(int row) {
        return At("EquipInfoUI", "re/Grid/" + std::to_string(row) + "/lock")->Get<Sprite>().SpriteName();
    }
    static int Held(int id) { return GameData::Instance().GetItemNum(id); }
};

// Values are stored in tenths: 75 reads 7.5 and 13 reads 1.3, while 70 drops the empty decimal and
// reads 7. Health also takes a percent sign.
TEST_F(EquipInfoUITest, RowsReadInTenthsAndTakeTheirColourFromTheValue) {
    EXPECT_EQ(EquipInfoUI::AttText(EAID_MaxHP, 75), "生命+7.5%");
    EXPECT_EQ(EquipInfoUI::AttText(EAID_Attack, 13), "攻击+1.3");
    EXPECT_EQ(EquipInfoUI::AttText(EAID_Attack, 70), "攻击+7");
    const EquipInfoUI& ui = EquipInfoUI::Instance();
    // Pairs on both sides of each border: green up to 39, blue from 40 to 69, zise from 70.
    for (const auto& [value, colour] :
         {std::pair{39, colors::kGreen}, std::pair{40, ui.blue}, std::pair{69, ui.blue}, std::pair{70, ui.zise}}) {
        EXPECT_EQ(ui.AttColor(value), colour) << value;
    }
}

TEST_F(EquipInfoUITest, TheDetailShowsTheMainValueTheRowsAndTheUpgradeCost) {
    EXPECT_EQ(Text("info/attm"), "攻击: 20");
    EXPECT_EQ(Text("info/lv"), "等级: 3");
    EXPECT_EQ(Text("info/Grid/1"), "生命+7.5%");
    EXPECT_EQ(Text("info/upgold"), "600");
    // The needed number comes first: three stones asked, two in the bag.
    EXPECT_EQ(Text("info/upitem"), "3/2");
    EXPECT_TRUE(Shown("info/fenjie")) << "opened from the bag";
    EXPECT_FALSE(Shown("info/equip"));
    EXPECT_FALSE(Shown("info/closed")) << "the notice is for the layout without its logic";
}

TEST_F(EquipInfoUITest, ALockedRowSurvivesTheRerollAndOnlyOneRowLocks) {
    Tap("EquipInfoUI/info/attre");
    EXPECT_EQ(Lock(0), "unlock");
    Tap("EquipInfoUI/re/Grid/1/lock");
    EXPECT_EQ(Lock(1), "lock");
    // Locking row 1 takes the padlock off the other rows, which is how a second lock is prevented.
    EXPECT_FALSE(At("EquipInfoUI", "re/Grid/0/lock")->IsActive());
    // Copied before the roll, to compare first with the pending row and then with the record after
    // the roll is kept.
    const EAttID kind = Roll().RanType[1];
    const int value = Roll().RanValue[1];
    Tap("EquipInfoUI/re/up");
    EXPECT_EQ(Held(EquipInfoUI::kRerollStone), 2);
    EXPECT_EQ(Text("re/Gridnew/1"), EquipInfoUI::AttText(kind, value));
    // A tap outside the page, which must not close it while a roll is pending.
    Script("tap 375 1300\nframes 10\n");
    EXPECT_THAT(Toasts(), Contains("请先选择属性")) << "a new roll waits to be kept or dropped";
    EXPECT_TRUE(Shown("re"));
    Tap("EquipInfoUI/re/change/ok");
    EXPECT_EQ(Roll().RanType[1], kind);
    EXPECT_EQ(Roll().RanValue[1], value);
    // A second tap on the locked row releases it, and the padlocks of all three rows return.
    Tap("EquipInfoUI/re/Grid/1/lock");
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Lock(row), "unlock") << row;
}

// The stone is spent by rolling, not by keeping: three rolls, each dropped, use up all three
// stones and leave the values unchanged. The fourth try is refused.
TEST_F(EquipInfoUITest, DroppingANewRollKeepsTheOldOneAndNoStoneMeansNoRoll) {
    // A copy, not a reference, so later rolls cannot change what it is compared with.
    const auto before = Roll().RanValue;
    Tap("EquipInfoUI/info/attre");
    for (int i = 0; i < 3; ++i) {
        Tap("EquipInfoUI/re/up");
        Tap("EquipInfoUI/re/change/can");
    }
    EXPECT_EQ(Roll().RanValue, before);
    EXPECT_EQ(Held(EquipInfoUI::kRerollStone), 0);
    Tap("EquipInfoUI/re/up");
    EXPECT_THAT(Toasts(), Contains("物品不足"));
    EXPECT_TRUE(Shown("re/up"));
}

TEST_F(EquipInfoUITest, BreakingUpAsksFirstFromQualityFourAndPaysLevelTimesRows) {
    const int stones = Held(EquipInfoUI::kStone);
    Tap("EquipInfoUI/info/fenjie");
    Tap("MessageBoxUI/ButtonCancle/Button");
    EXPECT_EQ(Held(kSword), 1);
    Tap("EquipInfoUI/info/fenjie");
    Tap("MessageBoxUI/ButtonConfim/Button");
    EXPECT_EQ(Held(kSword), 0);
    // Level 3 times three rows gives nine stones.
    EXPECT_EQ(Held(EquipInfoUI::kStone), stones + 3 * 3);
    Script("frames 20\n");
    EXPECT_FALSE(IsOpen("EquipInfoUI"));
}

TEST_F(EquipInfoUITest, AQualityTwoPieceHasOneRowNoLocksAndBreaksUpAtOnce) {
    // The panel is closed before the quality changes and opened again afterwards, so that its rows
    // and locks are drawn from the new quality.
    PanelManager::Instance().ClosePanel(EUILogicType::EquipInfoUI);
    Script("frames 20\n");
    Roll().Quality = 2;
    PanelManager::Instance().CreatePanelBound("EquipInfoUI", EquipInfoUI::Instance());
    Script("frames 20\n");
    EXPECT_EQ(Text("info/Grid/1"), "");
    Tap("EquipInfoUI/info/attre");
    EXPECT_FALSE(At("EquipInfoUI", "re/Grid/0/lock")->IsActive());
    Script("tap 375 1300\nframes 10\n");
    const int stones = Held(EquipInfoUI::kStone);
    Tap("EquipInfoUI/info/fenjie");
    EXPECT_FALSE(IsOpen("MessageBoxUI"));
    // Level 3 times the single row of a quality 2 piece; no confirmation was asked.
    EXPECT_EQ(Held(EquipInfoUI::kStone), stones + 3);
}

}  // namespace
}  // namespace foothill
