/*
 * Checks helpers shared by several screens: filling a grid from a template, showing an item in a
 * slot, and bursting coins between two nodes. Filling dooms the old cells and adds the new ones in
 * the same call, so both exist until the frame ends. The coin burst works through a collector that
 * arrives with the MaskUI panel.
 */
#include <gtest/gtest.h>

#include "framework_test.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/ui_currency_collect.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

class ScreenKitTest : public FrameworkTest {};

TEST_F(ScreenKitTest, AGridIsFilledWithNamedCopiesAndLaidOutAgain) {
    Node& grid = Build(R"(
<node name="Grid"><Grid cell="100 50" perLine="2" pivot="topLeft"/>
  <node name="item" active="0"><node name="Label"><Label/></node></node>
  <node name="old"/>
</node>)");
    const Node& item = grid.Child("item");
    const std::vector<std::string> names = {"南瓜", "小麦", "鸡蛋"};
    // Copies the template for each value, names the copies by index and lets the callback fill
    // them. The template itself stays in the grid, inactive, while its copies are shown.
    FillGrid(grid, item, names,
             [](Node& cell, const std::string& name) { cell.Get<LabelWidget>("Label").SetText(name); });
    EXPECT_TRUE(grid.Child("old").IsDoomed());
    EXPECT_FALSE(item.IsActive());
    EXPECT_EQ(grid.Get<LabelWidget>("2/Label").Text(), "鸡蛋");
    EXPECT_TRUE(grid.Child("0").IsActive());
    EXPECT_EQ(grid.Child("0").Position(), Vec2(0, 0));
    EXPECT_EQ(grid.Child("1").Position(), Vec2(100, 0));
    // With two cells per line the third begins a new row, 50 lower.
    EXPECT_EQ(grid.Child("2").Position(), Vec2(0, -50));

    FillGrid(grid, item, std::vector<std::string>{"木材"},
             [](Node& cell, const std::string& name) { cell.Get<LabelWidget>("Label").SetText(name); });
    EXPECT_EQ(grid.Get<LabelWidget>("0/Label").Text(), "木材") << "the new cell wins over its doomed namesake";
    EXPECT_EQ(grid.Child("0").Position(), Vec2(0, 0));
    Frame();
    // Only the template and the one new cell are left; the three former cells went with the frame.
    EXPECT_EQ(grid.ChildCount(), 2);
}

TEST_F(ScreenKitTest, ASlotShowsTheItemsIconAndCount) {
    LoadTexts();
    Node& slot =
        Build(R"(<node name="slot"><node name="icon"><Sprite/></node><node name="Label"><Label/></node></node>)");
    ShowItemSlot(slot, 50, "12");
    EXPECT_EQ(slot.Get<Sprite>("icon").SpriteName(), "item_50");
    EXPECT_EQ(slot.Get<LabelWidget>("Label").Text(), "12");
    // An item id that is not known gives the placeholder sprite and not an empty one.
    ShowItemIcon(slot.Get<Sprite>("icon"), 999999);
    EXPECT_EQ(slot.Get<Sprite>("icon").SpriteName(), "xx");
}

TEST_F(ScreenKitTest, CoinsBurstBetweenTwoNodesThroughTheCollector) {
    Node& from = Build(R"(<node name="from" at="-0.3 0.5"/>)");
    Node& to = Build(R"(<node name="to" at="0.4 0.9"/>)");
    // No collector is there yet, so this first burst has nothing to play it and must pass without
    // harm.
    BurstCoins(10, from, to);
    Frame();
    Panels().CreatePanel("MaskUI", nullptr);
    Frame(2);
    const Ref<UICurrencyCollect> collect = UICurrencyCollect::Instance();
    ASSERT_TRUE(collect);
    BurstCoins(10, from, to);
    EXPECT_TRUE(collect->isPlaying());
    // One coin node for each of the 10 asked for, made within the call.
    EXPECT_EQ(collect->Owner().Child("parentOfCurrency").ChildCount(), 10);
    EXPECT_FLOAT_EQ(collect->range, kCoinSpread);
    Seconds(1.5f);
    EXPECT_FALSE(collect->isPlaying());
}

}  // namespace
}  // namespace foothill
