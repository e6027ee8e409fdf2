/*
 * Checks how map templates are parsed, which cells a TileMapInfo lists from them, and how its
 * creation cooldown follows the wall clock. Templates are handed to Assets under "mapdata/" and
 * the id, before the TileMapInfo that reads them is built.
 */
#include "world/town/tile_map_info.h"

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

class TileMapInfoTest : public EngineTest {};

TEST_F(TileMapInfoTest, ReadsTemplatesWithBadCellsAsZeroAndShiftsLongRows) {
    const Array2D<int> grid = LoadMapLogic::ParseMapData("1,2,3\r\n4, ,x\r\n5,6,7,8\n\n\n");
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(grid.Columns(), 3);
    EXPECT_EQ(grid(0, 2), 3);
    EXPECT_EQ(grid(1, 0), 4);
    EXPECT_EQ(grid(1, 1), 0);
    EXPECT_EQ(grid(1, 2), 0);
    EXPECT_EQ(grid(2, 2), 7) << "the fourth field of the last row has no place";
    EXPECT_TRUE(log.Contains("mapstrdata [i]= null"));
    EXPECT_TRUE(log.Contains("mapstrdata [i]=x"));
    EXPECT_TRUE(log.Contains(" i=5"));
}

TEST_F(TileMapInfoTest, ListsTopCellsOverEmptyOnesAndGivesNothingForASmallOrMissingTemplate) {
    std::string text;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 7; ++column) {
            // A one in the upper six rows is listed as row * 10 + column if the lower half is
            // empty there. Cell (1, 2) gives 12, but (3, 0) gives no 30, because column 0 is
            // filled in all the lower rows.
            const bool one = row < 6 ? (row + column) % 3 == 0 : column == 0;
            text += (column ? "," : "") + std::string(one ? "1" : "0");
        }
        text += "\n";
    }
    const int missing = Assets::MissingCount();
    Assets::Provide("mapdata/7", std::make_shared<TextAsset>(text));
    TileMapInfo info(7, 1);
    const std::vector<int> ones = info.Get1List();
    EXPECT_EQ(ones, (std::vector<int>{3, 6, 12, 15, 21, 24, 33, 36, 42, 45, 51, 54}));
    EXPECT_EQ(info.Get1Count(), 12);

    Assets::Provide("mapdata/8", std::make_shared<TextAsset>("1,1\n1,1\n"));
    EXPECT_TRUE(TileMapInfo(8, 1).Get1List().empty());
    EXPECT_TRUE(TileMapInfo(9, 1).Get1List().empty());
    EXPECT_EQ(Assets::MissingCount(), missing);
}

TEST_F(TileMapInfoTest, TheCooldownRunsTwoMinutesAndIgnoresAClockSetBack) {
    TileMapInfo info;
    info.ResetCreateTime();
    EXPECT_EQ(info.GetCreateCD(), 120);
    platform.ShiftWallClock(120);
    EXPECT_EQ(info.GetCreateCD(), 0);
    // The clock now stands 280 seconds before the reset. A plain subtraction would give 120 + 280
    // = 400 seconds to wait, yet the cooldown stays at 0.
    platform.ShiftWallClock(-400);
    EXPECT_EQ(info.GetCreateCD(), 0);
}

}  // namespace
}  // namespace foothill
