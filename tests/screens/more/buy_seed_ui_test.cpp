/*
 * Buys seeds through the shop's rows and compares the gold, the items held, the row counters and
 * the toasts. A row's buttons only change its counter and the total; the buy button then takes the
 * gold and hands over the seeds for all rows at once.
 */
#include "screens/more/buy_seed_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/more/more_screen_test.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuySeedUITest : public MoreScreenTest {
protected:
    void Row(int index, const char* button, int times = 1) {
        for (int tap = 0; tap < times; ++tap) Tap("BuySeedUI/info/Grid/" + std::to_string(index) + "/" + button);
    }
    std::string Count(int index) { return Print("BuySeedUI/info/Grid/" + std::to_string(index) + "/num"); }
    // A seed that was never bought has no entry in the bag, which counts as nought.
    static int Held(int id) {
        const auto item = GameData::Instance().GetItemDataByID(id);
        return item ? item->GetNum() : 0;
    }
    void Buy() { Tap("BuySeedUI/info/Button"); }
};

TEST_F(BuySeedUITest, TwoOfTheFirstSeedAndOneOfTheLastCostNineGold) {
    Script("stage BuySeedUI\n");
    const int gold = GameData::Instance().GetGold();
    EXPECT_EQ(Print("BuySeedUI/info/Grid/0/name"), "小麦种子\n");
    Row(0, "right", 2);
    Row(5, "right");
    EXPECT_EQ(Count(0), "2\n");
    EXPECT_EQ(Print("BuySeedUI/info/Button/gold"), "9\n");
    Buy();
    EXPECT_EQ(GameData::Instance().GetGold(), gold - 9);
    // Rows 0 and 5 sell items 17 and 22. Item 18 belongs to a row left at nought and must not
    // arrive.
    EXPECT_EQ(Held(17), 2);
    EXPECT_EQ(Held(22), 1);
    EXPECT_EQ(Held(18), 0);
    EXPECT_THAT(Toasts(), ElementsAre("购买成功"));
    EXPECT_EQ(Count(0), "0\n");
    EXPECT_EQ(Count(5), "0\n");
    EXPECT_EQ(Print("BuySeedUI/info/Button/gold"), "0\n");
    EXPECT_EQ(status, 0);
}

TEST_F(BuySeedUITest, RefusalsChangeNothing) {
    Script("stage BuySeedUI\n");
    GameData& game = GameData::Instance();
    Row(1, "left");
    EXPECT_EQ(Count(1), "0\n") << "minus stops at nought";
    const int gold = game.GetGold();
    Buy();
    EXPECT_THAT(Toasts(), IsEmpty()) << "nothing chosen, nothing said";
    EXPECT_EQ(game.GetGold(), gold);

    // Spending all but 5 leaves less than two seeds of row 2 cost, so the purchase is refused as a
    // whole.
    game.UseGold(gold - 5);
    Row(2, "right", 2);
    Buy();
    EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
    EXPECT_EQ(game.GetGold(), 5);
    EXPECT_EQ(Held(19), 0);
    EXPECT_EQ(Count(2), "2\n") << "the choice stays for another try";
    EXPECT_EQ(status, 0);
}

TEST_F(BuySeedUITest, TheCloseButtonSlidesTheShopAwayAndShowsTheTownAgain) {
    Script("stage BuySeedUI\n");
    Script("click BuySeedUI/AB/Button\nframes 2\n");
    // The panel is still open 2 frames after the click, while it slides, and gone by frame 12.
    EXPECT_TRUE(IsOpen("BuySeedUI"));
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("BuySeedUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
