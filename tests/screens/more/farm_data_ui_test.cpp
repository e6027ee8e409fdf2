/*
 * Checks the farm book: its producer tabs, its fish tab, the timer that resets the list, and the
 * static rules for crowding and honey time. The screen tests stage the book, change tabs by
 * tapping and look rows up by id, where a missing row means that the id is not listed. The chosen
 * tab lives in the FarmDataUI singleton and outlasts the panel, so the first test sets it before
 * staging.
 */
#include "screens/more/farm_data_ui.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/timer.h"
#include "data/data_manager.h"
#include "data/player/fishing_data.h"
#include "data/tables/item_records.h"
#include "screens/more/more_screen_test.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

// An item row's name, changed for as long as this lives.
class RenamedItem {
public:
    // Keeps a pointer into the item table, so the table must not grow or shrink while this object
    // lives. An id that is not found leaves row_ null, and both the renaming and the restoring are
    // skipped.
    RenamedItem(int id, std::string name) {
        for (ItemConfig& item : DataManager::Instance().GetItemTable().Data) {
            if (item.id == id) row_ = &item;
        }
        if (row_) kept_ = std::exchange(row_->name, std::move(name));
    }
    // Copying is barred because the name must be put back once, by one owner.
    RenamedItem(const RenamedItem&) = delete;
    RenamedItem& operator=(const RenamedItem&) = delete;
    ~RenamedItem() {
        if (row_) row_->name = kept_;
    }

private:
    ItemConfig* row_ = nullptr;
    std::string kept_;
};

class FarmDataUITest : public MoreScreenTest {
protected:
    static Ref<Node> Row(const std::string& path) { return At("FarmDataUI", path); }
    static bool Shown(const std::string& path) {
        const Ref<Node> node = Row(path);
        return node && node->IsActive();
    }
    // Counts only active children, so rows that exist but are hidden are left out. The grid itself
    // must exist.
    static int Rows(const std::string& grid) {
        int count = 0;
        for (const auto& child : Row(grid)->LivingChildren()) count += child->IsActive() ? 1 : 0;
        return count;
    }
    void TapTab(int tag) { Tap("FarmDataUI/info/tag/Grid/" + std::to_string(tag)); }
};

TEST_F(FarmDataUITest, EachTabListsItsProducersAndTheChosenTabComesBackOnReopening) {
    FarmDataUI::Instance().currenttag = 1;
    Script("stage FarmDataUI-book\n");
    EXPECT_TRUE(Row("info/SV/Grid/20")) << "the wheat field";
    EXPECT_FALSE(Row("info/SV/Grid/24")) << "the strawberry field waits for a shrine";
    EXPECT_FALSE(Row("info/SV/Grid/30")) << "animals are on their own tab";
    EXPECT_EQ(Print("FarmDataUI/info/SV/Grid/20/farm/m1"), "crop_wheat_04\n");
    EXPECT_EQ(Print("FarmDataUI/info/SV/Grid/20/name"), "小麦田\n");
    EXPECT_EQ(Row("info/tag/Grid/1")->Get<Sprite>().GetColor(), colors::kWhite);
    EXPECT_EQ(Row("info/tag/Grid/2")->Get<Sprite>().GetColor(), Color::Bytes(138, 224, 165));

    TapTab(2);
    EXPECT_FALSE(Row("info/SV/Grid/20"));
    ASSERT_TRUE(Row("info/SV/Grid/30"));
    EXPECT_EQ(Print("FarmDataUI/info/SV/Grid/30/ani"), "chicken_idle_0\n");
    EXPECT_EQ(Row("info/SV/Grid/30/ani")->Scale().x, -1) << "animals face left";
    EXPECT_EQ(Row("info/SV/Grid/34/ani")->Scale().x, 1) << "but the ostrich";
    // Holding the ref tells a kept row from a rebuilt one: looking the path up again would find a
    // new row just as well.
    const Ref<Node> hen = Row("info/SV/Grid/30");
    TapTab(2);
    EXPECT_TRUE(hen) << "the shown tab is not built again";

    TapTab(3);
    EXPECT_EQ(Print("FarmDataUI/info/SV/Grid/56/ani"), "beebox\n");
    EXPECT_EQ(Print("FarmDataUI/info/SV/Grid/320/ani"), "mushroom\n");
    EXPECT_EQ(Rows("info/SV/Grid"), 2);
    EXPECT_EQ(Print("FarmDataUI/info/tiplabel2"), "\n") << "no hive in a new town";

    Tap("FarmDataUI/AB/Button");
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("FarmDataUI"));
    Script("stage FarmDataUI-book\n");
    EXPECT_TRUE(Row("info/SV/Grid/56")) << "the book opens on the tab last chosen";
    EXPECT_EQ(status, 0);
}

TEST_F(FarmDataUITest, TheFishTabListsEachKindOnceWithTheCatchesSoFar) {
    Script("stage FarmDataUI-book\n");
    // The book shows an item's name up to its first dash. The tables are the process's, so the name goes back after.
    const RenamedItem dashed(351, "小丑鱼-小");
    // Three catches give fish 1 the "3/30" on its bar, while fish 5 is caught FishStarNum times,
    // just enough for its star. Both counts and the new name must be in place before the fish tab
    // is opened, since its rows are read from them.
    for (int i = 0; i < 3; ++i) FishingData::Instance().AddFish(1);
    for (int i = 0; i < FishingData::Instance().FishStarNum; ++i) FishingData::Instance().AddFish(5);
    TapTab(4);
    EXPECT_TRUE(Shown("info/fish"));
    EXPECT_FALSE(Shown("info/SV"));
    EXPECT_FALSE(Row("info/fish/SV/Grid/101")) << "junk";
    EXPECT_FALSE(Row("info/fish/SV/Grid/6")) << "a second row of a kind already listed";
    EXPECT_EQ(Print("FarmDataUI/info/fish/SV/Grid/1/name"), "小丑鱼\n");
    EXPECT_EQ(Print("FarmDataUI/info/fish/SV/Grid/1/bar/Label"), "3/30\n");
    EXPECT_EQ(Print("FarmDataUI/info/fish/SV/Grid/3/name"), "???\n") << "never caught";
    EXPECT_EQ(Row("info/fish/SV/Grid/3/ani")->Get<Sprite>().GetColor(), colors::kBlack);
    EXPECT_FALSE(Shown("info/fish/SV/Grid/3/tip"));
    EXPECT_FALSE(Shown("info/fish/SV/Grid/5/bar")) << "starred";
    EXPECT_EQ(Row("info/fish/SV/Grid/5/star")->Position(), Vec2(0, -66));

    Tap("FarmDataUI/info/fish/SV/Grid/1/tip");
    ASSERT_TRUE(Shown("info/fishtip"));
    EXPECT_EQ(Print("FarmDataUI/info/fishtip/name"), "小丑鱼\n");
    EXPECT_EQ(Print("FarmDataUI/info/fishtip/level"), "Lv:0\n");
    EXPECT_EQ(Print("FarmDataUI/info/fishtip/sv/Label"), "色彩鲜艳的小鱼，适合小鱼缸。\n");
    Script("tap 375 80\nframes 10\n");
    EXPECT_FALSE(Shown("info/fishtip"));
    EXPECT_EQ(status, 0);
}

TEST_F(FarmDataUITest, AQuickSecondTabChangePutsOffTheListResetInsteadOfAddingOne) {
    // The count covers every timer in the game, so ten frames pass first to let those from opening
    // run out.
    Script("stage FarmDataUI-book\nframes 10\n");
    Script("click FarmDataUI/info/tag/Grid/2\nframes 1\n");
    // Taken one frame after the first tab change, this includes the waiting reset. A second change
    // must leave the count as it is, and it drops by one when that single reset has run.
    const int pending = TimerManager::Instance().Count();
    Script("click FarmDataUI/info/tag/Grid/3\nframes 1\n");
    EXPECT_EQ(TimerManager::Instance().Count(), pending);
    Script("frames 10\n");
    EXPECT_EQ(TimerManager::Instance().Count(), pending - 1) << "the reset runs once and is gone";
    EXPECT_EQ(status, 0);
}

// Places the animals in a line along x, so neighbours are `spread` apart and the ends are (count -
// 1) * spread apart: seven animals at 10 span 60.
std::vector<Vec3> Herd(int count, float spread) {
    std::vector<Vec3> herd;
    for (int i = 0; i < count; ++i) herd.push_back({spread * static_cast<float>(i), 0, 0});
    return herd;
}

TEST(FarmDataRulesTest, AnimalsAreCrowdedOnlyWhenManyStandClose) {
    struct Case {
        int count;
        float spread;
        bool crowded;
    };
    // Both conditions are needed. Six animals on one spot are not crowded but seven are, and even
    // forty are not when they stand 100 apart.
    for (const Case& c : {Case{5, 0, false}, Case{6, 0, false}, Case{7, 0, true}, Case{7, 10, true}, Case{7, 81, false},
                          Case{40, 100, false}}) {
        EXPECT_EQ(FarmDataUI::Crowded(Herd(c.count, c.spread)), c.crowded) << c.count << " animals " << c.spread;
    }
}

TEST_F(FarmDataUITest, TheHoneyTimeFallsWithFlowersToItsFloor) {
    Script("stage FarmDataUI-book\n");
    // The arguments are flowers, then hives; without a hive there is no text. The times fit 30
    // seconds off the base of 300 for each flower per hive: 5 flowers over 2 hives give 300 - 30 *
    // 2.5 = 225, and 5 over 1 give 150. That is the floor, so 50 flowers change nothing more.
    EXPECT_EQ(FarmDataUI::HoneyTime(3, 0), "");
    EXPECT_EQ(FarmDataUI::HoneyTime(0, 1), "酿蜜时间:300s");
    EXPECT_EQ(FarmDataUI::HoneyTime(5, 2), "酿蜜时间:225s");
    EXPECT_EQ(FarmDataUI::HoneyTime(5, 1), "酿蜜时间(最短):150s");
    EXPECT_EQ(FarmDataUI::HoneyTime(50, 1), "酿蜜时间(最短):150s");
}

}  // namespace
}  // namespace foothill
