/*
 * Checks a generated mine layer, digging, bombing, walking and drawing against the singleton
 * MineMapManager, which the MineTest fixture exposes as map beside mine. Enter seeds the shared
 * generator before it calls Init, so a layer can be repeated from its seed. Tests about one rule
 * then write values straight into mdata, where 9 or less counts as floor, and read the outcome
 * from mdata, mDamagedata, LootItemList or the sprite nodes under mapParent. Cells are addressed
 * as (row, column), while tile vectors hold the column in x and the row in y, so the two orders
 * must not be mixed.
 */
#include <algorithm>
#include <set>

#include "data/player/farm_data.h"
#include "widgets/sprite.h"
#include "world/mine/mine_test.h"

namespace foothill {
namespace {

// A layer kept by value so that it can be compared after the manager has moved on to another. The
// defaulted equality covers all four fields, so two layers match only if every cell, both
// positions and the seed agree.
struct Layer {
    Array2D<int> cells;
    Pos in;
    Pos out;
    int seed;
    bool operator==(const Layer&) const = default;
};

Layer Snapshot(const MineMapManager& map) {
    return {map.mdata, map.inpos, map.outpos, map.baseRandom};
}

int CountIf(const MineMapManager& map, auto test) {
    return static_cast<int>(std::count_if(map.mdata.begin(), map.mdata.end(), test));
}

TEST_F(MineTest, ALayerIsGeneratedFromTheSeedAndAgainTheSame) {
    Enter(7);
    ASSERT_EQ(map.height, 30);
    ASSERT_EQ(map.width, 20);
    const Layer first = Snapshot(map);
    // Here inpos.x is a row and inpos.y a column, the reverse of HeroX and HeroY below. The
    // entrance cell itself holds rock, the three rows under it are floor three cells wide, and the
    // hero starts two rows below it in the same column.
    EXPECT_EQ(map.mdata(map.inpos.x, map.inpos.y), kMineRock);
    for (int row = map.inpos.x + 1; row <= map.inpos.x + 3; ++row) {
        for (int column = map.inpos.y - 1; column <= map.inpos.y + 1; ++column)
            EXPECT_EQ(map.mdata(row, column), 0) << row << "," << column;
    }
    EXPECT_EQ(map.HeroX, map.inpos.y);
    EXPECT_EQ(map.HeroY, map.inpos.x + 2);
    EXPECT_EQ(map.mdata(map.outpos.x, map.outpos.y), 0);
    EXPECT_EQ(map.mdata(map.outpos.x + 1, map.outpos.y), 0);
    for (int column = 0; column < map.width; ++column) {
        for (const int row : {0, 1, 2, map.height - 2, map.height - 1}) EXPECT_EQ(map.mdata(row, column), 0);
    }
    const int ores = CountIf(map, [](int cell) { return cell >= kMineOre; });
    EXPECT_GT(ores, 0);
    EXPECT_LE(ores, 18 + 9 + 4 + 0);
    const auto chests = std::count_if(mine.LootItemList.begin(), mine.LootItemList.end(),
                                      [](const auto& loot) { return loot->ID == kBombChestItem; });
    EXPECT_TRUE(chests == 1 || chests == 2) << chests;

    mine.Clear();
    Frame();
    Enter(7);
    EXPECT_EQ(Snapshot(map), first);
    mine.Clear();
    Frame();
    Enter(8);
    EXPECT_NE(Snapshot(map), first);
}

TEST_F(MineTest, ThreePickHitsBreakARockAndAnOreDropsItsItem) {
    Enter(11);
    const auto [row, column] = RockRightOfFloor(map);
    // RockRightOfFloor answers {-1, -1} when no cell qualifies, and the assertion stops the test
    // before that row is used as an index.
    ASSERT_GE(row, 0);
    // The cell's value is also the ID of the item it drops, so writing 513 here fixes what must
    // lie at the back of the loot list after the third hit.
    map.mdata(row, column) = 513;
    StandOn(row, column - 1);
    const Vec3 at = mine.PlayerPosition();
    ASSERT_TRUE(map.BCanDig(at, EfaceType_right));
    const int exp = FarmData::Instance().Exp;
    const std::size_t loot = mine.LootItemList.size();

    map.AddDamage(at, EfaceType_right, false);
    map.AddDamage(at, EfaceType_right, false);
    EXPECT_EQ(map.mDamagedata(row, column), 2);
    // The cracks are drawn on the node of the cell above the rock, since a wall's top belongs to
    // that cell. For a rock at row 5, column 8 the path is "4/4_8", and after two hits its "eff"
    // sprite shows picture 2.
    const Ref<Node> top =
        map.mapParent->Find(std::to_string(row - 1) + "/" + std::to_string(row - 1) + "_" + std::to_string(column));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Get<Sprite>("eff").SpriteName(), "mine_breaking_animations_2");

    map.AddDamage(at, EfaceType_right, false);
    EXPECT_EQ(map.mdata(row, column), 0);
    EXPECT_EQ(map.mDamagedata(row, column), 0);
    EXPECT_EQ(FarmData::Instance().Exp, exp + 1);
    ASSERT_EQ(mine.LootItemList.size(), loot + 1);
    EXPECT_EQ(mine.LootItemList.back()->ID, 513);
    EXPECT_FALSE(map.BCanDig(at, EfaceType_right));
}

TEST_F(MineTest, TheEntranceCannotBeDugAndAHitOnFloorDoesNothing) {
    Enter(5);
    const int row = map.inpos.x;
    const int column = map.inpos.y;
    // From the cell under the entrance, facing up aims at the entrance and facing down aims at row
    // + 2, which is generated as floor. One position thus serves both the refused dig and the hit
    // without effect.
    StandOn(row + 1, column);
    EXPECT_FALSE(map.BCanDig(mine.PlayerPosition(), EfaceType_up));
    EXPECT_FALSE(map.BCanDig(row, column, nullptr));
    map.AddDamage(mine.PlayerPosition(), EfaceType_down, false);
    EXPECT_EQ(map.mdata(row + 2, column), 0);
    EXPECT_EQ(map.mDamagedata(row + 2, column), 0);
}

TEST_F(MineTest, ABlastClearsTheBlockAroundItButNotTheEntrance) {
    Enter(5);
    const int row = map.inpos.x;
    const int column = map.inpos.y;
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column; c <= column + 2; ++c) map.mdata(r, c) = kMineRock;
    }
    // The ore sits in a corner of the three by three block centred on (row, column + 1), so its
    // drop shows that the blast reaches diagonals. The loot grows by exactly one because the plain
    // rocks around it leave nothing.
    map.mdata(row - 1, column) = 516;
    const std::size_t loot = mine.LootItemList.size();
    map.BombMapPos(row, column + 1);
    EXPECT_EQ(map.mdata(row, column), kMineRock);
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column; c <= column + 2; ++c) {
            if (r == row && c == column) continue;
            EXPECT_EQ(map.mdata(r, c), 0) << r << "," << c;
        }
    }
    ASSERT_EQ(mine.LootItemList.size(), loot + 1);
    EXPECT_EQ(mine.LootItemList.back()->ID, 516);
}

// A grid of floor with one column of rock, for the walk's collision.
void OpenGrid(MineMapManager& map, int rockColumn) {
    // The size is kept apart from the cells, so height and width have to change together with
    // mdata or the walk would be tested against the generated layer's bounds.
    map.height = 12;
    map.width = 12;
    map.mdata = Array2D<int>(12, 12, 0);
    for (int row = 0; row < 12; ++row) map.mdata(row, rockColumn) = kMineRock;
}

TEST_F(MineTest, TheWalkMovesWholePixelsAndStopsAtRockAndAtTheEdges) {
    OpenGrid(map, 8);
    struct Case {
        Vec3 at;
        Vec3 wanted;
        Vec3 allowed;
    };
    // Fractions are cut toward zero on each axis, so 7.67 gives 7 and -0.9 gives 0. The rock's
    // left edge is at 8 * 64 = 512: from 468 a step of 7 ends at 475, 37 pixels short, and passes,
    // while from 480 it would end at 487, only 25 short, and is refused whole. The last two cases
    // are stopped near the grid's edge although the cells there are floor.
    const Case cases[] = {
        {{5 * 64 + 32, -(5 * 64 + 32), 0}, {7.67F, 0, 0}, {7, 0, 0}},
        {{5 * 64 + 32, -(5 * 64 + 32), 0}, {5.4F, 5.4F, 0}, {5, 5, 0}},
        {{5 * 64 + 32, -(5 * 64 + 32), 0}, {0.9F, -0.9F, 0}, {0, 0, 0}},
        {{7 * 64 + 32, -(5 * 64 + 32), 0}, {7, 0, 0}, {0, 0, 0}},
        {{7 * 64 + 20, -(5 * 64 + 32), 0}, {7, 0, 0}, {7, 0, 0}},
        {{2 * 64 + 34, -(5 * 64 + 32), 0}, {-7, 0, 0}, {0, 0, 0}},
        {{5 * 64 + 32, -(2 * 64 + 34), 0}, {0, 7, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 got = map.BCouldReach(c.at, c.wanted);
        EXPECT_EQ(got, c.allowed) << c.at.x << "," << c.at.y << " by " << c.wanted.x << "," << c.wanted.y;
    }
}

TEST_F(MineTest, ASlowFrameDoesNotCarryThePlayerIntoRock) {
    Enter(5);
    const auto [row, column] = RockRightOfFloor(map);
    ASSERT_GE(row, 0);
    StandOn(row, column - 1);
    mine.Walk(90, 0.33F);
    EXPECT_EQ(mine.myPlayer->GetTile(), Vec2(static_cast<float>(column - 1), static_cast<float>(row)));
    // Ten long steps down start one row above the limit. In a layer of 30 rows that is row 26, and
    // the player may not get past row 27.
    StandOn(map.height - 4, 5);
    for (int frame = 0; frame < 10; ++frame) mine.Walk(180, 0.33F);
    EXPECT_LE(mine.myPlayer->GetTile().y, static_cast<float>(map.height - 3));
}

TEST_F(MineTest, EachCellIsDrawnOnceAndFloorOverFloorDrawsNothing) {
    Enter(9);
    std::set<std::string> names;
    for (int row = 0; row < map.height; ++row) {
        for (const auto& child : map.mapParent->Child(std::to_string(row)).LivingChildren())
            EXPECT_TRUE(names.insert(child->Name()).second) << child->Name();
    }
    int drawn = 0;
    for (int row = 2; row <= map.height - 3; ++row) {
        for (int column = 2; column <= map.width - 3; ++column) {
            const bool found =
                !!map.mapParent->Find(std::to_string(row) + "/" + std::to_string(row) + "_" + std::to_string(column));
            // A cell has a node if it is rock or if the cell below it is, because the top of a
            // wall is drawn one row up. With rock at (5, 5) and floor at (4, 5), both cells are
            // drawn.
            const bool empty = map.mdata(row, column) <= 9 && map.mdata(row + 1, column) <= 9;
            EXPECT_EQ(found, !empty) << row << "," << column;
            drawn += found ? 1 : 0;
        }
    }
    // The names were gathered from all rows but drawn counts only the inner cells, so equal totals
    // also prove that nothing is drawn in the border.
    EXPECT_EQ(static_cast<int>(names.size()), drawn);
    map.InitSTile(5, 5, true);
    map.InitSTile(5, 5, true);
    const auto living = map.mapParent->Child("5").LivingChildren();
    EXPECT_EQ(std::count_if(living.begin(), living.end(), [](const auto& child) { return child->Name() == "5_5"; }),
              map.mdata(5, 5) <= 9 && map.mdata(6, 5) <= 9 ? 0 : 1);
}

TEST_F(MineTest, TheWallPieceFollowsTheRockAroundIt) {
    Enter(9);
    // A lone rock shows its face in its own cell and its top, edged all round, in the cell above; a rock inside a
    // block shows only its middle.
    for (int row = 3; row <= 14; ++row) {
        for (int column = 3; column <= 14; ++column) map.mdata(row, column) = 0;
    }
    map.mdata(5, 5) = kMineRock;
    for (int row = 8; row <= 12; ++row) {
        for (int column = 8; column <= 12; ++column) map.mdata(row, column) = kMineRock;
    }
    const auto piece = [this](int row, int column) {
        // The rocks were written directly into mdata, which leaves the old sprites standing, so
        // the cell is redrawn before its picture is read.
        map.InitSTile(row, column, true);
        const std::string name = std::to_string(row) + "_" + std::to_string(column);
        for (const auto& child : map.mapParent->Child(std::to_string(row)).LivingChildren()) {
            if (child->Name() == name) return child->Get<Sprite>().SpriteName();
        }
        return std::string("none");
    };
    EXPECT_EQ(piece(5, 5), "walls_floors_1_1");
    EXPECT_EQ(piece(4, 5), "walls_floors_1_1up");
    EXPECT_EQ(piece(10, 10), "walls_floors_1_middle");
    EXPECT_EQ(piece(7, 10), "walls_floors_1_up");
    EXPECT_EQ(piece(12, 10), "walls_floors_1_down");
    // Both (6, 6) and the cell below it, (7, 6), are floor, so no node is made.
    EXPECT_EQ(piece(6, 6), "none");
}

}  // namespace
}  // namespace foothill
