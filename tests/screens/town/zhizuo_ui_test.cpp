/*
 * Plays the crafting screen with scripted clicks and checks its sums against a stock of 10 iron
 * and 5 coal. SetUp fixes that stock and opens the screen afresh, Press clicks a button in the
 * right pane, and Amount and Need read the labels that result. Player data, buildings and the
 * screen itself are singletons, so the tests reach them directly between scripts.
 */
#include "screens/town/zhizuo_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kIron = 52;
constexpr int kCoal = 54;

// The forge's first recipe takes 3 iron ore and 2 coal for each stone.
class ZhizuoUITest : public MoreScreenTest {
protected:
    void SetUp() override {
        Script("stage ZhizuoUI\n");
        Hold(kIron, 10);
        Hold(kCoal, 5);
        // The staged screen was opened before the stock was set, so it is closed and created again
        // with the counts in place. The frames between let the closing finish first.
        PanelManager::Instance().ClosePanel(EUILogicType::ZhizuoUI);
        Script("frames 20\n");
        PanelManager::Instance().CreatePanel(EUILogicType::ZhizuoUI);
        Script("frames 20\n");
    }
    static void Hold(int id, int count) {
        GameData& game = GameData::Instance();
        // The whole stock is taken away before the new one is added, so the count is exact
        // whatever was held before.
        game.RemoveItemByID(id, game.GetItemNum(id));
        game.AddItem(id, count);
    }
    void Reopen(int uid, int family) {
        PanelManager::Instance().ClosePanel(EUILogicType::ZhizuoUI);
        Script("frames 20\n");
        ZhizuoUI::Instance().Open(uid, family);
        Script("frames 20\n");
    }
    std::string Amount() { return At("ZhizuoUI", "info/right/Input/Label")->Get<LabelWidget>().Text(); }
    LabelWidget& Need(int slot) {
        return At("ZhizuoUI", "info/right/Grid/" + std::to_string(slot) + "/Label")->Get<LabelWidget>();
    }
    void Press(const std::string& button, int times = 1) {
        // Each click gets four frames of its own, so repeated presses count as separate clicks.
        for (int i = 0; i < times; ++i) Script("click ZhizuoUI/info/right/" + button + "\nframes 4\n");
        Script("frames 2\n");
    }
};

// Iron covers 10 / 3 = 3 stones and coal 5 / 2 = 2, so the most is 2, which needs 4 coal. One more
// needs 9 iron, still covered, and 6 coal, which is not, so only the coal label is expected to
// turn red.
TEST_F(ZhizuoUITest, TheMostIsWhatTheScarcestInputCoversAndMoreIsRefusedUntouched) {
    ASSERT_EQ(GameData::Instance().GetItemNum(kIron), 10);
    Press("max");
    EXPECT_EQ(Amount(), "2");
    EXPECT_EQ(Need(1).Text(), "4");
    EXPECT_EQ(Need(1).GetColor(), colors::kWhite);
    Press("add");
    EXPECT_EQ(Need(0).Text(), "9");
    EXPECT_EQ(Need(1).GetColor(), colors::kRed);
    Press("btn");
    EXPECT_THAT(Toasts(), testing::Contains("材料不足"));
    EXPECT_EQ(GameData::Instance().GetItemNum(kIron), 10);
    EXPECT_EQ(GameData::Instance().GetItemNum(kCoal), 5);
    EXPECT_TRUE(IsOpen("ZhizuoUI"));
    EXPECT_FALSE(At("ZhizuoUI", "info/right/Grid/2")->IsActive()) << "the recipe has two inputs";
}

TEST_F(ZhizuoUITest, TheAmountStaysBetweenOneAndNinetyNine) {
    Press("dec", 3);
    EXPECT_EQ(Amount(), "1");
    // From 1, 120 presses would reach 121. The limit of 99 holds although the stock covers only 2,
    // so stock does not bound this button.
    Press("add", 120);
    EXPECT_EQ(Amount(), "99");
    Press("min");
    EXPECT_EQ(Amount(), "1");
}

// Two stones cost 6 iron and 4 coal, which leaves 10 - 6 = 4 and 5 - 4 = 1.
TEST_F(ZhizuoUITest, CraftingTakesTheInputsAndStartsTheBuilding) {
    Press("add");
    Press("btn");
    EXPECT_EQ(GameData::Instance().GetItemNum(kIron), 4);
    EXPECT_EQ(GameData::Instance().GetItemNum(kCoal), 1);
    const auto building = FarmLogic::Instance().GetBuildItem(ZhizuoUI::Instance().UID);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->ZhizuoID, 1);
    EXPECT_EQ(building->ZhizuoNum, 2);
    Script("frames 20\n");
    EXPECT_FALSE(IsOpen("ZhizuoUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(ZhizuoUITest, WithoutABuildingOrARecipeNothingIsTakenAndTheAmountStays) {
    // Kept before the loop, since the first round opens the screen with a uid that no building
    // has.
    const int forge = ZhizuoUI::Instance().UID;
    constexpr int kNoSuchBuilding = -1;
    constexpr int kNoSuchFamily = 99;
    // Each pair breaks one thing only: first the building with a good family, then the family with
    // a real building.
    for (const auto& [uid, family] : {std::pair{kNoSuchBuilding, 1}, std::pair{forge, kNoSuchFamily}}) {
        Reopen(uid, family);
        Press("add", 2);
        Press("max");
        Press("btn");
        EXPECT_EQ(GameData::Instance().GetItemNum(kIron), 10) << family;
        EXPECT_EQ(GameData::Instance().GetItemNum(kCoal), 5) << family;
        EXPECT_TRUE(IsOpen("ZhizuoUI")) << family;
    }
    EXPECT_EQ(ZhizuoUI::Instance().aimID, 0) << "no recipe of the last family stays selected";
    EXPECT_EQ(Amount(), "1");
    // Leaves the shared screen on the real forge and a family that has recipes.
    Reopen(forge, 1);
}

}  // namespace
}  // namespace foothill
