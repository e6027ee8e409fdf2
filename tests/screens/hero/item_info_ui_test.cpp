/*
 * Opens the item pop-up on one id at a time and reads its labels and the visibility of its nodes,
 * for a piece of gear, a material and an id that the table lacks. Show builds the screens and
 * opens the pop-up, so it has to run before Print or Shown looks into the panel.
 */
#include "screens/hero/item_info_ui.h"

#include <string>

#include <gtest/gtest.h>

#include "drive/screen_stage.h"
#include "support/play_test.h"

namespace foothill {
namespace {

class ItemInfoUITest : public PlayTest {
protected:
    void Show(int id) {
        driver.ForgoStart();
        SetUpScreens(driver);
        ItemInfoUI::Instance().Open(id);
        Script("frames 15\n");
    }
    std::string Print(const std::string& path) { return Script("print ItemInfoUI/info/" + path + "\n"); }
    bool Shown(const std::string& path) {
        return ItemInfoUI::Instance().transform->Child("info/" + path).IsActiveInTree();
    }
};

TEST_F(ItemInfoUITest, GearShowsItsLevelMaterialsAndPrice) {
    Show(103);
    EXPECT_EQ(Print("name"), "白银长杖\n");
    EXPECT_EQ(Print("num"), "等级：30\n");
    EXPECT_EQ(Print("gold"), "价格：190\n");
    EXPECT_TRUE(Shown("tip"));
    EXPECT_EQ(Print("Grid/2/Label"), "x1\n");
}

TEST_F(ItemInfoUITest, AMaterialHasNoLevelNoMaterialsAndNoPrice) {
    Show(50);
    EXPECT_EQ(Print("num"), "\n");
    EXPECT_EQ(Print("gold"), "\n");
    EXPECT_FALSE(Shown("tip"));
    for (int n = 0; n < ItemInfoUI::kMaterialSlots; ++n) EXPECT_FALSE(Shown("Grid/" + std::to_string(n)));
}

TEST_F(ItemInfoUITest, AGoodThatTheTableLacksGivesAnEmptyPopUpThatStillCloses) {
    Show(9998);
    EXPECT_EQ(Print("name"), "\n");
    Script("tap 375 40\nframes 12\n");
    // Grass is the one name left in the panel list, which tells a closed pop-up from one that is
    // merely blank.
    EXPECT_EQ(Script("panels\n"), "Grass\n");
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
