/*
 * Covers the land map in two layers: the static rules for prices and offered blocks, tested
 * without a game, and the staged screen, where blocks are bought, sold and dragged. A block's id
 * names its node in the map and is also what MapManager and FarmLogic use, so a test can tap a
 * block and then ask the town whether it is owned. Tags are laid out when the panel is built, so
 * tests that change the gold, land or level rebuild it to see the effect.
 */
#include "screens/more/map_ui.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"
#include "widgets/panel.h"
#include "widgets/tween.h"
#include "widgets/ui_root.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapUITest : public MoreScreenTest {
protected:
    static std::string Block(int id) { return "MapUI/info/ScrollView/map/" + std::to_string(id); }
    static void SetGold(int gold) {
        GameData& game = GameData::Instance();
        // Spending everything first makes the result exactly `gold`, whatever the town started
        // with.
        game.UseGold(game.GetGold());
        game.AddGold(gold);
    }
    // The map built again with the gold of this moment.
    void Rebuild() {
        PanelManager::Instance().ClosePanel("MapUI");
        Script("frames 12\n");
        PanelManager::Instance().CreatePanelBound("MapUI", MapUI::Instance());
        Script("frames 5\n");
    }
    // An owned block that the town lets go: no avatar, building or plot on it, and not a start block.
    static int SellableBlock() {
        MapManager& map = MapManager::Instance();
        // Ids are a multiple of 100 plus a part from 0 to 19, so 620 to 699, for example, are
        // skipped. The lowest match is returned, or -1 when no block can go; a result of 0 from
        // BCanDelMap means that the sale is allowed.
        for (int id = 0; id < 2000; ++id) {
            if (id % 100 < 20 && map.BHaveTile(id) && FarmLogic::Instance().BCanDelMap(id) == 0) return id;
        }
        return -1;
    }
};

TEST(MapPricesTest, EachBlockCostsMoreAndSellsForHalfTheLastPrice) {
    for (const auto& [owned, price] : {std::pair{8, 700}, {9, 800}, {15, 1500}, {16, 1700}, {20, 2100}}) {
        EXPECT_EQ(MapUI::Price(owned), price) << owned << " owned";
    }
    // The refund is half the price paid at one block fewer: with 9 owned it is Price(8) / 2 = 700
    // / 2 = 350, and with 16 owned it is Price(15) / 2 = 1500 / 2 = 750.
    for (const auto& [owned, refund] : {std::pair{8, 250}, {9, 350}, {16, 750}}) {
        EXPECT_EQ(MapUI::Refund(owned), refund) << owned << " owned";
    }
}

// A block is offered beside owned land that reaches on; any mark of 1 or more is owned, the outer ring is not.
TEST(MapOfferTest, ABlockIsOfferedBesideOwnedLandThatReachesOn) {
    Array2D<int> open(MapUI::kBlocks, MapUI::kBlocks);
    open(5, 5) = 1;
    open(5, 6) = 1;
    open(10, 10) = 1;
    open(12, 12) = 2;
    open(12, 13) = 1;
    open(19, 4) = 1;
    open(18, 4) = 1;
    const struct {
        int row, column;
        bool offered;
    } cases[] = {
        {4, 5, true},    // above a pair
        {6, 6, true},    // below a pair
        {5, 7, true},    // beside a pair
        {4, 4, false},   // only diagonal to it
        {9, 10, false},  // beside a lone block
        {11, 12, true},  // above a block marked 2
        {17, 4, false},  // the owned block below reaches only into the outer ring
        {18, 5, false},  // beside a block whose only owned neighbour is on the ring
    };
    // Two steps decide each case: an owned neighbour is needed, and that neighbour needs an owned
    // neighbour of its own inside the ring. For (4, 5), the block (5, 5) is owned and reaches on
    // to (5, 6), so it is offered; for (9, 10), the block (10, 10) stands alone, so it is not.
    for (const auto& c : cases) {
        EXPECT_EQ(MapUI::bCanBuy(open, c.row, c.column), c.offered) << c.row << ", " << c.column;
    }
    EXPECT_TRUE(MapUI::BDataOpen(open, 12, 12));
    // This cell is marked 1, so it is its place on the edge, not its mark, that makes it count as
    // closed.
    EXPECT_FALSE(MapUI::BDataOpen(open, 19, 4)) << "the outer ring";
    EXPECT_FALSE(MapUI::BDataOpen(open, 7, 7));
}

TEST_F(MapUITest, ATagBuysItsBlockOnceForThePriceAndClosesTheMap) {
    Script("stage MapUI\n");
    ASSERT_EQ(MapManager::Instance().GetMapCount(), 8);
    EXPECT_EQ(MapUI::Instance().usegold, 700);
    EXPECT_FALSE(At("MapUI", "info/ScrollView/map/0")) << "the outer ring is never offered";
    // 1500 is chosen so that gold cannot be what stops the second tap: after the first purchase
    // 800 is left, which still covers Price(9).
    SetGold(1500);
    const Ref<Node> first = At("MapUI", "info/ScrollView/map/609");
    ASSERT_TRUE(first && first->Find("buy")) << "a block beside the owned land is on offer";
    // Both clicks go in one script, a frame apart, so the second lands while the map is still
    // open.
    Script("click " + Block(609) + "/buy/bg\nframes 1\nclick " + Block(610) + "/buy/bg\nframes 1\n");
    EXPECT_EQ(GameData::Instance().GetGold(), 800) << "one purchase for one opening";
    EXPECT_EQ(FarmLogic::Instance().lastbuyMapid, 609);
    EXPECT_TRUE(MapManager::Instance().BHaveTile(609)) << "the stage has no map camera, so the flight ends at once";
    EXPECT_FALSE(MapManager::Instance().BHaveTile(610));
    Script("frames 15\n");
    EXPECT_FALSE(IsOpen("MapUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(MapUITest, TooLittleGoldBuysNothingAndAPoorTagStillBuysOnceTheGoldHasCome) {
    Script("stage MapUI\n");
    // The tag was built as affordable and stays so, which lets the tap reach the check made at the
    // moment of buying.
    SetGold(699);
    Tap(Block(609) + "/buy/bg");
    EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
    EXPECT_EQ(GameData::Instance().GetGold(), 699);
    EXPECT_FALSE(FarmLogic::Instance().bBuyPending);
    EXPECT_TRUE(IsOpen("MapUI"));

    SetGold(0);
    Rebuild();
    ASSERT_TRUE(At("MapUI", "info/ScrollView/map/609/notbuy"));
    // The map is deliberately not rebuilt here: the tag still says too dear, yet the purchase goes
    // by the gold held when it is tapped.
    SetGold(700);
    Tap(Block(609) + "/notbuy/bg");
    EXPECT_EQ(GameData::Instance().GetGold(), 0);
    EXPECT_EQ(FarmLogic::Instance().lastbuyMapid, 609);
    EXPECT_EQ(status, 0);
}

TEST_F(MapUITest, InEditModeABlockIsChosenThenSoldOnceConfirmed) {
    Script("stage MapUI\n");
    // The town starts with 8 blocks, so this makes 9, which fixes the refund below at 350.
    MapManager::Instance().BuyMapTile(609);
    Rebuild();
    Tap("MapUI/info/top/bianji");
    EXPECT_TRUE(MapUI::Instance().bBianji);
    EXPECT_FALSE(At("MapUI", "info/ScrollView/map/608")->IsActive()) << "blocks on offer hide";
    EXPECT_EQ(Print("MapUI/info/top/tip"), "选择\n");

    Tap(Block(809) + "/kuang");
    EXPECT_THAT(Toasts(), ElementsAre("这块土地不能出售"));
    EXPECT_EQ(MapUI::Instance().bianjistate, 0);

    const int sold = SellableBlock();
    ASSERT_GT(sold, 0);
    // Any owned block other than the one for sale will do; the loop keeps the last match.
    int other = -1;
    for (const int id : {709, 710, 1009, 1010, 1109, 1110}) {
        if (id != sold && MapManager::Instance().BHaveTile(id)) other = id;
    }
    Tap(Block(sold) + "/kuang");
    EXPECT_EQ(MapUI::Instance().bianjistate, 1);
    EXPECT_TRUE(At("MapUI", "info/ScrollView/map/" + std::to_string(sold) + "/kuang")->TryGet<TweenColor>());
    ASSERT_GT(other, 0);
    Tap(Block(other) + "/kuang");
    EXPECT_EQ(MapUI::Instance().bianjistate, 0) << "a tap elsewhere only drops the choice";
    // An id of 0 stands for no choice, which is free for that use because block 0 lies on the
    // outer ring.
    EXPECT_EQ(MapUI::Instance().lastSelectMid, 0);

    // The first tap chooses the block again and the second, on the same block, asks for
    // confirmation.
    Tap(Block(sold) + "/kuang");
    Tap(Block(sold) + "/kuang");
    ASSERT_TRUE(IsOpen("MessageBoxUI"));
    const int gold = GameData::Instance().GetGold();
    Tap("MessageBoxUI/ButtonConfim/Button");
    EXPECT_EQ(GameData::Instance().GetGold(), gold + 350) << "half of what the ninth block cost";
    EXPECT_FALSE(MapManager::Instance().BHaveTile(sold));
    Script("frames 15\n");
    EXPECT_FALSE(IsOpen("MapUI"));
    EXPECT_EQ(status, 0);
}

// The map opens with every tag on offer inside its window, and a drag moves it as far as the finger went.
TEST_F(MapUITest, TheOpeningViewShowsEveryTagAndTheMapFollowsTheFinger) {
    Script("stage MapUI\nframes 10\n");
    const UIRoot& root = *UIRoot::Current();
    const Node& view = *At("MapUI", "info/ScrollView");
    const Rect clip = *view.Get<Panel>().Clip();
    // The window is measured as a centre and a half size in canvas units, so one comparison of
    // absolute distances covers both opposite edges.
    const Vec2 centre = root.CanvasOf(view, clip.Centre());
    const Vec2 half = root.CanvasOf(view, clip.max) - centre;
    int tags = 0;
    for (const auto& cell : At("MapUI", "info/ScrollView/map")->AllChildren()) {
        const Ref<Node> tag = cell->Find("buy/bg");
        if (!tag) continue;
        ++tags;
        // Two opposite corners are enough to bound a tag of 120 by 76.
        for (const Vec2 corner : {Vec2(-60, -38), Vec2(60, 38)}) {
            const Vec2 at = root.CanvasOf(*tag, corner) - centre;
            EXPECT_LE(std::abs(at.x), half.x) << cell->Name() << " is cut at the side";
            EXPECT_LE(std::abs(at.y), half.y) << cell->Name() << " is cut at the top or bottom";
        }
    }
    // Without this count the loop would pass even if it found no tags at all.
    EXPECT_EQ(tags, 12);
    const Node& map = *At("MapUI", "info/ScrollView/map");
    const Vec2 before = root.CanvasOf(map);
    // The finger moves by (-60, -40) on the screen and the map by (-60, 40) on the canvas, because
    // the two y axes run in opposite directions.
    Script("drag 375 700 315 660\nframes 2\n");
    const Vec2 moved = root.CanvasOf(map) - before;
    EXPECT_NEAR(moved.x, -60, 1);
    EXPECT_NEAR(moved.y, 40, 1);
    EXPECT_EQ(status, 0);
}

TEST_F(MapUITest, ALowTownHasNoEditControls) {
    Script("stage MapUI\n");
    EXPECT_TRUE(At("MapUI", "info/top")->IsActive());
    // The level is read when the map is built, so the change shows only after Rebuild.
    FarmData::Instance().Level = 2;
    Rebuild();
    EXPECT_FALSE(At("MapUI", "info/top")->IsActive());
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
