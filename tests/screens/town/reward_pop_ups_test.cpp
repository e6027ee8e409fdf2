/*
 * Checks the pop-ups that hand out rewards, comparing the player data before and after each one as
 * well as what the card shows. Every test shares the set-up of the fixture, which forgoes the
 * normal start, sets up the screens and then initialises the player data. A screen is staged or
 * opened directly, driven by script lines that click and run frames, and then looked up by its
 * panel name to see whether it closed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/player/reward_data.h"
#include "drive/screen_stage.h"
#include "screens/more/more_screen_test.h"
#include "screens/town/get_ad_buff_ui.h"
#include "screens/town/get_item_pop_ui.h"
#include "screens/town/new_item_ui.h"
#include "screens/town/pickup_reward_ui.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

class RewardPopUpsTest : public MoreScreenTest {
protected:
    RewardPopUpsTest() {
        driver.ForgoStart();
        SetUpScreens(driver);
        GameData::Instance().Init();
    }
};

TEST_F(RewardPopUpsTest, TheRewardListShowsDiamondsAndItemsAndLeavesOutAMissingItem) {
    GetItemPopUI::Instance().Open({{RewardData::kCurrency, RewardData::kDiamonds, 30},
                                   {RewardData::kItem, 99999, 2},
                                   {RewardData::kItem, 66, 12}},
                                  false);
    Script("frames 12\n");
    const Ref<Node> grid = At("GetItemPopUI", "info/Grid");
    std::vector<Ref<Node>> shown;
    // Cells that are switched off are skipped, so the count covers what the player sees: three
    // rewards go in, 99999 gets no cell, and item 66 moves up to second place.
    for (const Ref<Node>& cell : grid->LivingChildren()) {
        if (cell->IsActive()) shown.push_back(cell);
    }
    ASSERT_EQ(shown.size(), 2U);
    const Sprite& diamonds = shown[0]->Get<Sprite>("sp");
    EXPECT_EQ(diamonds.SpriteName(), "zuanshi");
    EXPECT_EQ(diamonds.Size(), Vec2(50, 42));
    EXPECT_EQ(shown[0]->Get<LabelWidget>("name").Text(), "钻石");
    EXPECT_EQ(shown[1]->Get<LabelWidget>("num").Text(), "x12");

    Script("tap 375 60\nframes 12\n");
    EXPECT_FALSE(IsOpen("GetItemPopUI"));
}

// The piece is in the bag before its card shows, and the card can be closed before its slide ends.
TEST_F(RewardPopUpsTest, ABigBoxBagsATopPieceWithASkillAndItsCardClosesEarly) {
    StageScreen(driver, "NewItemUI", NewItemUI::Instance(), 3);
    GameData& game = GameData::Instance();
    // The index is read before the box opens because the new piece takes this value as its uid and
    // the index then moves on by one. Read afterwards, it would point past the piece.
    const int uid = game.itemUIDIndex;
    const int id = NewItemUI::Instance().BoxOpen(true);
    const auto entry = game.GetItemData(uid);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ID, id);
    EXPECT_EQ(game.itemUIDIndex, uid + 1);
    const auto roll = game.GetEquipData(uid);
    EXPECT_EQ(roll->Quality, EquipData::kTopQuality);
    EXPECT_GT(roll->SkillID, 0);

    Script("frames 3\n");
    ASSERT_TRUE(IsOpen("NewItemUI"));
    EXPECT_EQ(Print("NewItemUI/left/info/e/quality"), "q5\n");
    NewItemUI::Instance().close();
    Script("frames 12\n");
    EXPECT_FALSE(IsOpen("NewItemUI"));
}

TEST_F(RewardPopUpsTest, APickedUpMoneyBagOrAxePaysOnceAndShrinksAway) {
    StageScreen(driver, "QianDaiUI", QianDaiUI::Instance(), 12);
    const int gold = GameData::Instance().GetGold();
    // Both clicks run in one script with no frames asked for between them, so the second reaches a
    // bag that is already taken. The gold must still rise by a single kGold.
    Script("click QianDaiUI/info/Button\nclick QianDaiUI/info/Button\nframes 12\n");
    EXPECT_EQ(GameData::Instance().GetGold(), gold + QianDaiUI::kGold);
    EXPECT_FALSE(IsOpen("QianDaiUI"));

    StageScreen(driver, "AxeGoldUI", AxeGoldUI::Instance(), 12);
    // Starting from zero makes the expected count exactly kStrokes, whatever Init left there.
    GameData::Instance().Axe_gold_num = 0;
    Tap("AxeGoldUI/info/Button");
    EXPECT_EQ(GameData::Instance().Axe_gold_num, AxeGoldUI::kStrokes);
}

// A bonus that has run out starts afresh at its length; one still running gains that length.
TEST_F(RewardPopUpsTest, TheBonusRewardExtendsItsOwnKindOnly) {
    GameData& game = GameData::Instance();
    struct Case {
        int kind;
        float before;
        float speed, gold, attack;
    };
    // Speed has a length of 601 and the other two 301. At 0 or -5 the speed bonus becomes 601, so
    // the negative rest is not carried over, while 40 of gold becomes 40 + 301 = 341.
    for (const Case& c : {Case{GetAdBuffUI::kSpeed, 0, 601, 0, 0}, Case{GetAdBuffUI::kSpeed, -5, 601, 0, 0},
                          Case{GetAdBuffUI::kGold, 40, 0, 341, 0}, Case{GetAdBuffUI::kAttack, 0, 0, 0, 301}}) {
        // The two kinds not under test are set to zero and expected to stay there, which shows up
        // a reward added to the wrong timer.
        game.DoubleSpeedTime = c.kind == GetAdBuffUI::kSpeed ? c.before : 0;
        game.DoubleGoldTime = c.kind == GetAdBuffUI::kGold ? c.before : 0;
        game.DoubleAttackTime = c.kind == GetAdBuffUI::kAttack ? c.before : 0;
        GetAdBuffUI::Instance().Open(c.kind);
        GetAdBuffUI::Instance().ADRewardBack();
        EXPECT_FLOAT_EQ(game.DoubleSpeedTime, c.speed) << c.kind << " " << c.before;
        EXPECT_FLOAT_EQ(game.DoubleGoldTime, c.gold) << c.kind << " " << c.before;
        EXPECT_FLOAT_EQ(game.DoubleAttackTime, c.attack) << c.kind << " " << c.before;
    }
}

}  // namespace
}  // namespace foothill
