/*
 * Drives the look editor by scripted taps and reads the outcome from its slot values, its printed
 * labels and sprites, and the look stored in GameData. Each test stages the screen and then calls
 * Rebuild, which starts it from known indexes so that the expected values are plain numbers. An
 * arrow changes the editor's own value; the confirming button is what carries the choice into
 * GameData and takes the gold.
 */
#include "screens/more/change_ui.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"

namespace foothill {
namespace {

using testing::ElementsAre;

class ChangeUITest : public MoreScreenTest {
protected:
    void Arrow(int slot, const char* side, int times = 1) {
        for (int i = 0; i < times; ++i) Tap("ChangeUI/info/Grid/" + std::to_string(slot) + "/" + side);
    }
    static int Value(int slot) { return ChangeUI::Instance().data.at(static_cast<size_t>(slot)); }
    // The editor built again from a look of all noughts.
    void Rebuild(bool free) {
        // The order matters: the stored look is zeroed and bfree is set before the panel is
        // created, so the new panel starts from both. The twelve frames let the old panel finish
        // closing first.
        GameData& game = GameData::Instance();
        game.HeroHairIndex = game.HeroHairColorIndex = game.HeroBodyIndex = 0;
        game.HeroShirtColorIndex = game.LegColorIndex = game.ShoesColorIndex = 0;
        PanelManager::Instance().ClosePanel("ChangeUI");
        Script("frames 12\n");
        ChangeUI::Instance().bfree = free;
        PanelManager::Instance().CreatePanelBound("ChangeUI", ChangeUI::Instance());
        Script("frames 5\n");
    }
};

TEST_F(ChangeUITest, TheArrowsWrapRoundEachPartAndTheLabelsCountFromOne) {
    Script("stage ChangeUI\n");
    Rebuild(false);
    EXPECT_EQ(Print("ChangeUI/info/Grid/0"), "款式1\n");
    // Slot 0 runs from 0 to 4, so a left step from 0 lands on 4 and a right step from 4 returns to
    // 0.
    Arrow(0, "l");
    EXPECT_EQ(Value(0), 4);
    Arrow(0, "r");
    EXPECT_EQ(Value(0), 0);
    Arrow(2, "l");
    EXPECT_EQ(Value(2), 2);
    Arrow(2, "r");
    EXPECT_EQ(Value(2), 0);
    Arrow(4, "l");
    EXPECT_EQ(Value(4), 8);
    Arrow(1, "l");
    // The label is one above the value: a left step from 0 gives 9, which reads as style 10.
    EXPECT_EQ(Print("ChangeUI/info/Grid/1"), "款式10\n");
    Arrow(1, "r");
    EXPECT_EQ(Value(1), 0);
    EXPECT_EQ(Print("ChangeUI/info/h1/model/body"), "character_idle_body_light_2\n");
    Arrow(3, "r", 2);
    EXPECT_EQ(Print("ChangeUI/info/h1/model/shirt"), "character_idle_clothes_chest_striped_shirt_brown_2\n");
    EXPECT_EQ(GameData::Instance().HeroShirtColorIndex, 0) << "nothing is kept before confirming";
    EXPECT_EQ(status, 0);
}

TEST_F(ChangeUITest, ALookCostsFiveHundredGoldAndTooLittleChangesNothing) {
    Script("stage ChangeUI\n");
    Rebuild(false);
    GameData& game = GameData::Instance();
    game.UseGold(game.GetGold() - 499);
    Arrow(0, "r");
    Tap("ChangeUI/info/change");
    EXPECT_THAT(Toasts(), ElementsAre("物品不足"));
    EXPECT_EQ(game.GetGold(), 499);
    EXPECT_EQ(game.HeroHairIndex, 0);
    EXPECT_TRUE(IsOpen("ChangeUI"));

    // One coin lifts 499 to exactly 500. The arrow is not tapped again, so this also shows that
    // the refusal kept the choice.
    game.AddGold(1);
    Tap("ChangeUI/info/change");
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_EQ(game.HeroHairIndex, 1);
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("ChangeUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(ChangeUITest, TheFreeLookCostsNothingAndTheTutorialFollows) {
    Script("stage ChangeUI\n");
    Rebuild(true);
    EXPECT_FALSE(At("ChangeUI", "info/change/gold")->IsActive());
    EXPECT_FALSE(At("ChangeUI", "AB")->IsActive());
    const int gold = GameData::Instance().GetGold();
    Arrow(5, "r");
    Tap("ChangeUI/info/change");
    EXPECT_EQ(GameData::Instance().GetGold(), gold);
    EXPECT_EQ(GameData::Instance().ShoesColorIndex, 1);
    // Tap has already run ten frames, and the tutorial must still be absent then; it opens within
    // the next thirty.
    EXPECT_FALSE(IsOpen("TeachUI"));
    Script("frames 30\n");
    EXPECT_TRUE(IsOpen("TeachUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
