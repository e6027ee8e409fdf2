/*
 * Checks the town's ground: which blocks are owned, which tiles can be walked or built on, what
 * the next block costs, and how the markers and display groups follow these. The map manager is
 * one shared instance, so the cases first set its land and call LoadMapData, which makes the tile
 * grids from the owned blocks. The later cases build a small scene first, because markers and
 * groups are nodes under MapRoot/map. Argument order matters throughout: the tile data takes row
 * then column, while walking and path queries take column then row.
 */
#include "world/town/map_manager.h"

#include <gtest/gtest.h>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "units/a_star_path.h"
#include "widgets/label_widget.h"
#include "widgets/widget_components.h"

namespace foothill {
namespace {

class MapManagerTest : public EngineTest {};

// The instance outlives a single case, so firstInit puts the starting land back before LoadMapData
// derives the tiles from it.
MapManager& NewGround() {
    MapManager& map = MapManager::Instance();
    map.firstInit();
    map.LoadMapData();
    return map;
}

TEST_F(MapManagerTest, ReadsOutsideTheGridAsNothing) {
    MapManager& map = NewGround();
    EXPECT_EQ(map.GetMapInfo(0, 0), 0);
    // The grid has 120 rows and 140 columns, so row 120 and column 140 are the first ones outside.
    // Outside reads as -1, which differs from the 0 of land not owned.
    EXPECT_EQ(map.GetMapInfo(120, 5), -1);
    EXPECT_EQ(map.GetMapInfo(5, 140), -1);
    EXPECT_EQ(map.GetMapInfo(50, 70), 1) << "inside the starting land";
    EXPECT_FALSE(map.BAnBian(-1, 3));
    EXPECT_TRUE(map.BCouldReach(70, 50));
    // A map position is turned into a tile by dividing by 64, with y negative going down: (4490,
    // -3210) is column 70, row 50.
    EXPECT_TRUE(map.BCouldReach(Vec2(70 * 64 + 10, -(50 * 64 + 10))));
    EXPECT_FALSE(map.BCouldReach(0, 50));
    EXPECT_FALSE(map.BCouldReach(70, 0));
    EXPECT_FALSE(map.BCouldReach(140, 50));
    map.UpdateTileInfo(50, 70, kTileBridge);
    EXPECT_FALSE(map.BAniCouldReach(70, 50)) << "animals never take a bridge";
    EXPECT_TRUE(map.BAniCouldReach(71, 50));
}

// The path finders share their flags: a house's grid built after the town's makes them its own, and a fresh start
// must not leave the town asking them by its own width.
TEST_F(MapManagerTest, AFreshStartLeavesNoPathFinderOverAnotherGridsFlags) {
    MapManager& map = NewGround();
    ASSERT_TRUE(map.BCouldReach(70, 52));
    AStarPath house;
    // This grid holds 252 flags against the town's 120 by 140, so a town tile such as column 70,
    // row 52 lies far outside it.
    house.Init(std::vector<bool>(18 * 14, true), 18, 14);
    StartAfresh();
    EXPECT_FALSE(map.BCouldReach(70, 52));
    EXPECT_FALSE(map.FindPath({70, 52}, {71, 52}));
}

TEST_F(MapManagerTest, FootprintsStayInsideTheGridAndOnFreeGround) {
    MapManager& map = MapManager::Instance();
    // Every block is opened before the load, so that only the grid's edges and the buildings can
    // refuse a footprint.
    for (int r = 0; r < kBlockGrid; ++r) {
        for (int c = 0; c < kBlockGrid; ++c) map.map_opendata(r, c) = 1;
    }
    map.LoadMapData();
    // The start plus the extent must stay below the grid's size: 116 + 3 = 119 fits within 120
    // rows, 117 + 3 = 120 does not. Across, the last argument counts: 136 + 3 = 139 fits within
    // 140 columns, 137 + 3 does not.
    EXPECT_TRUE(map.BCanAdd(10, 116, 3, 3));
    EXPECT_FALSE(map.BCanAdd(10, 117, 3, 3));
    EXPECT_FALSE(map.BCanAdd(137, 10, 2, 3)) << "the last column never holds a footprint";
    EXPECT_TRUE(map.BCanAdd(136, 10, 2, 3));
    EXPECT_FALSE(map.BCanAdd(-1, 10, 1, 1)) << "a preview dragged past the left edge";
    EXPECT_FALSE(map.BCanAdd(10, -2, 2, 2));
    map.UpdateBuildData(11, 11, 1, 1, 1);
    // A footprint of two by two from 10 covers 10 and 11 both ways and so meets the building at
    // (11, 11); one from 12 only touches its corner.
    EXPECT_FALSE(map.BCanAdd(10, 10, 2, 2));
    EXPECT_TRUE(map.BCanAdd(12, 12, 2, 2));
    map.UpdateBuildData(138, 118, 1, 4, 4);  // the far corner leaves the grid: the rest is written
    EXPECT_EQ(map.build_data(119, 139), 1);
}

TEST_F(MapManagerTest, SellsOnlyBlocksThatTouchTheTownAndPricesTheNext) {
    MapManager& map = NewGround();
    // A block's id is its row times 100 plus its column, so 609 is row 6, column 9, directly above
    // the owned 709.
    const auto buyable = [&map](int id) { return MapManager::bCanBuy(map.map_opendata, id / 100, id % 100); };
    EXPECT_TRUE(buyable(609));
    EXPECT_FALSE(buyable(608)) << "diagonal";
    EXPECT_TRUE(buyable(1109));
    EXPECT_FALSE(buyable(709)) << "owned";
    EXPECT_EQ(map.GetUseGold(), 700);
    const int prices[] = {800, 900, 1000, 1100, 1200, 1300, 1500, 1700, 1800};
    int block = 0;
    for (int price : prices) {
        // The purchases run leftwards along row 6, from 609 to 601, so each block touches the one
        // bought before it. Each price listed is the one asked after that purchase.
        map.BuyMapTile(BlockId(6, 9 - block++));
        EXPECT_EQ(map.GetUseGold(), price);
    }
    // A block is 6 tiles high and 7 wide, so 609 begins at row 36, column 63. The walk query takes
    // the same tile with its column first.
    EXPECT_EQ(map.GetMapInfo(6 * 6, 9 * 7), 1);
    EXPECT_TRUE(map.BCouldReach(9 * 7 + 1, 6 * 6 + 1));
}

TEST_F(MapManagerTest, TooLittleLandIsTheStartingLandAndGivenUpLandBlocksWalkers) {
    MapManager& map = MapManager::Instance();
    // Two blocks are fewer than the eight of the starting land, so the load replaces them instead
    // of adding to them: 101 is no longer owned afterwards.
    map.map_opendata = Array2D<int>(kBlockGrid, kBlockGrid);
    map.map_opendata(1, 1) = 1;
    map.map_opendata(1, 2) = 1;
    map.LoadMapData();
    EXPECT_EQ(map.GetMapCount(), 8);
    EXPECT_FALSE(map.BHaveTile(101));
    EXPECT_TRUE(map.BHaveTile(1010));

    map.UpdateTileInfo(43, 64, kTileBridge);
    map.DecMapTile(709);
    // Block 709 covers rows 42 to 47 and columns 63 to 69. The bridge laid at row 43, column 64
    // lies inside it and must go with the land, or a walkable tile would stay behind.
    for (int row = 42; row < 48; ++row) {
        for (int column = 63; column < 70; ++column) EXPECT_FALSE(map.BCouldReach(column, row));
    }
    EXPECT_EQ(map.GetMapInfo(43, 64), 0);
}

TEST_F(MapManagerTest, WalkFlagsChangeOnlyOnGroundAndInsideTheGrid) {
    MapManager& map = NewGround();
    map.UpdateTileState(50, 70, false);
    EXPECT_FALSE(map.BCouldReach(70, 50));
    map.UpdateTileState(Vec2(70, 50), true, 0);
    EXPECT_TRUE(map.BCouldReach(70, 50));
    // This tile is on land not owned: the change is refused with a log line.
    map.UpdateTileState(5, 5, true);
    EXPECT_TRUE(log.Contains("UpdateTileState  error 1"));
    map.UpdateTileState(Vec2(-3, 200), true, 0);  // a bridge off the map writes nothing
    map.UpdateTileState(Vec2(140, 5), false, 0);
    map.UpdateBuildData(-1, 3, 1, 1, 1);
    EXPECT_TRUE(log.Contains("3UpdateBuildData width=140 y  -1   120"));
}

TEST_F(MapManagerTest, FindsRoutesOnTheTownGrid) {
    MapManager& map = NewGround();
    // Fractions are dropped from both ends, so column 65.5 starts at 65 and row 50.9 ends at 50.
    const auto route = map.FindPath({65.5F, 50}, {70, 50.9F});
    ASSERT_TRUE(route);
    EXPECT_EQ(route->front(), (AStarPoint{65, 50}));
    EXPECT_EQ(route->back(), (AStarPoint{70, 50}));
    EXPECT_FALSE(map.FindPath({65, 50}, {5, 5})) << "outside the town";
    map.ClearMap();
    EXPECT_FALSE(map.FindPath({65, 50}, {70, 50}));
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

// The markers are the only picture of unowned land: one per block, with a price where the block can be bought.
TEST_F(MapManagerTest, MarksUnownedBlocksWithTheirPriceOnceAfterEachReturn) {
    // The widget types must be registered before the scene is built, since its markup asks for a
    // Label.
    RegisterWidgetComponents();
    Build(R"(<node name="MapRoot"><node name="map"><node name="info"/>
        <node name="buymapitem"><node name="item"><node name="gold"><Label/></node></node></node></node></node>)");
    MapManager& map = NewGround();
    map.LoadMapData();  // a return from another map builds them again
    Frames();
    Node& markers = Scene::Get("MapRoot/map/buymapitem");
    // The template node stays as a child beside one marker for each of the 400 blocks less the 8
    // owned, which makes 393. A second load that kept the old markers would raise the count.
    EXPECT_EQ(markers.ChildCount(), 1 + 400 - 8);
    EXPECT_FALSE(markers.Child("item").IsActive());
    Node& above = markers.Child("609");
    // A marker sits at the middle of its block, which is 7 * 64 = 448 wide and 6 * 64 = 384 high:
    // for 609 that is (4256, -2496).
    EXPECT_EQ(above.Position(), Vec2(9 * 448 + 224, -(6 * 384) - 192));
    EXPECT_TRUE(above.Child("gold").IsActive());
    EXPECT_EQ(above.Get<LabelWidget>("gold").Text(), "700");
    EXPECT_FALSE(markers.Child("608").Child("gold").IsActive());
    EXPECT_FALSE(markers.Child("0").Child("gold").IsActive());

    map.BuyMapTile(609);
    EXPECT_FALSE(above.IsActive());
    // Buying 609 makes 509 touch the town, so that marker now shows a price, and it is the raised
    // one.
    EXPECT_EQ(markers.Get<LabelWidget>("509/gold").Text(), "800");
    EXPECT_TRUE(markers.Child("509/gold").IsActive());
}

TEST_F(MapManagerTest, ExchangedBlocksTradeDisplayGroupsAndBothBecomeWalkableGround) {
    RegisterWidgetComponents();
    Build(R"(<node name="MapRoot"><node name="map"><node name="info"/>
        <node name="buymapitem"><node name="item"><node name="gold"><Label/></node></node></node></node></node>)");
    MapManager& map = NewGround();
    const Ref<Node> owned = map.GetTileParent(709);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->Position(), Vec2(9 * 448, -(7 * 384)));
    EXPECT_EQ(map.GetTileParent(709), owned) << "made once";
    ASSERT_FALSE(map.BCouldReach(9 * 7 + 1, 6 * 6 + 1));
    map.reshowIdList = {709};

    // Only 709 has a group so far. It moves to 609 under that name, and the exchange must make a
    // second group to stand at 709.
    map.ExchangeMap(709, 609);
    EXPECT_EQ(owned->Name(), "609");
    EXPECT_EQ(owned->Position(), Vec2(9 * 448, -(6 * 384)));
    const Ref<Node> other = Scene::Get("MapRoot/map/info").Find("709");
    ASSERT_TRUE(other);
    EXPECT_NE(other, owned);
    EXPECT_EQ(other->Position(), Vec2(9 * 448, -(7 * 384)));
    EXPECT_EQ(map.GetMapInfo(6 * 6, 9 * 7), kTileGround);
    EXPECT_TRUE(map.BCouldReach(9 * 7 + 1, 6 * 6 + 1));
    EXPECT_TRUE(map.reshowIdList.empty());
}

}  // namespace
}  // namespace foothill
