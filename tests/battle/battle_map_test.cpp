/*
 * Checks the battle map from its text to its use: parsing into a grid, drawing ground tiles with
 * edge pieces, reachability, path search, conversions and the saved block. The tests work on the
 * one BattleMapManager instance, so a test that needs cells puts in its own, through Use(), before
 * it asks anything. The grid is indexed by row and then column, but the calls do not agree on the
 * order of their two numbers, so check each one before adding a case.
 */
#include "battle/battle_map_manager.h"
#include "engine/assets/assets.h"
#include "support/battle_test.h"
#include "units/a_star_utils.h"

namespace foothill {
namespace {

class BattleMapTest : public BattleTest {
protected:
    BattleMapManager& map = BattleMapManager::Instance();

    // LoadMapData() looks for the text under "Map/" plus mapStr, so the asset and the name both
    // have to be in place before the call.
    MapGrid Read(const std::string& name, std::string text) {
        Assets::Provide("Map/" + name, std::make_shared<TextAsset>(std::move(text)));
        map.mapStr = name;
        return map.LoadMapData();
    }

    // Height and width are kept apart from the cells and have to be set along with them. The path
    // search is set up last, when cells and sizes agree. Width comes from the first row, so the
    // rows must be equally long; an empty grid gives 0 by 0.
    void Use(MapGrid grid) {
        map.map_data = std::move(grid);
        map.height = static_cast<int>(map.map_data.size());
        map.width = map.height > 0 ? static_cast<int>(map.map_data[0].size()) : 0;
        map.InitAstar();
    }

    // The tile templates, each an empty node of its name.
    void Templates() {
        Node& res = Node::Create("MapResT");
        for (const char* name :
             {"1", "up", "upleft", "upright", "uplr", "down", "downleft", "downright", "downlr", "left", "right", "zs"})
            Node::Create(name, res);
        map.MapResT = res;
        map.parent = Node::Create("ground");
    }

    // Lists the edge pieces of one tile in child order, without the "zs" children. A cell that has
    // no tile gives "none", which keeps it apart from a tile without edges, whose list is empty.
    std::vector<std::string> Pieces(int row, int column) const {
        std::vector<std::string> names;
        const Ref<Node> tile = map.parent->Find(std::to_string(row) + "_" + std::to_string(column));
        if (!tile) return {"none"};
        for (const Ref<Node>& child : tile->Children()) {
            if (child->Name() != "zs") names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(BattleMapTest, MapTextsReadAsAFlatSequenceOfFields) {
    const MapGrid square = Read("square", "1,1\n1,0\n\n\n");
    ASSERT_EQ(square.size(), 2u);
    ASSERT_EQ(square[0].size(), 2u);
    EXPECT_EQ(square[1][1], 0);
    EXPECT_EQ(square[1][0], 1);

    // A ragged line shifts every later cell.
    const MapGrid ragged = Read("ragged", "1,2\n3,4,5\n6,7\n");
    // The first line sets the width to 2, and the fields 1 to 7 are then dealt out in pairs:
    // {1,2}, {3,4}, {5,6}. The 7 has no place left.
    ASSERT_EQ(ragged.size(), 3u);
    EXPECT_EQ(ragged[2][0], 5);
    EXPECT_EQ(ragged[2][1], 6);

    // A field that is no number becomes 0 and is logged with its flat index: the blank opens the
    // second row of a grid two wide, so its index is 2. A plus sign and the carriage return at the
    // line's end do no harm.
    const MapGrid bad = Read("bad", "+3,x\n ,-1\r\n");
    EXPECT_EQ(bad[0][0], 3);
    EXPECT_EQ(bad[0][1], 0);
    EXPECT_EQ(bad[1][0], 0);
    EXPECT_EQ(bad[1][1], -1);
    EXPECT_TRUE(log.Contains("mapstrdata [i]=x i=1"));
    EXPECT_TRUE(log.Contains("mapstrdata [i]= null    i=2"));
    EXPECT_TRUE(log.Contains("Map/bad"));

    // A name without a text is logged and gives an empty grid.
    map.mapStr = "nowhere";
    EXPECT_TRUE(map.LoadMapData().empty());
    EXPECT_TRUE(log.Contains("no map text Map/nowhere"));
}

TEST_F(BattleMapTest, GroundTilesGetEdgesWhereTheirNeighboursAreVoid) {
    Templates();
    // A top or bottom piece also names the sides that are open there. Cell (0, 1) has nothing
    // above and void on both sides, so it gets "uplr"; cell (2, 2) has ground on its left, so its
    // pieces are "upright" and "downright".
    Use({{0, 1, 0, 0},  //
         {0, 1, 0, -1},
         {0, 1, 1, 0},
         {1, 0, 0, 0}});
    for (int row = 0; row < map.height; ++row) {
        for (int column = 0; column < map.width; ++column) map.InitMapTile(row, column);
    }
    EXPECT_EQ(Pieces(1, 1), (std::vector<std::string>{"right", "left"}));
    EXPECT_EQ(Pieces(0, 1), (std::vector<std::string>{"uplr", "right", "left"}));
    EXPECT_EQ(Pieces(2, 2), (std::vector<std::string>{"upright", "downright", "right"}));
    // The border cell's outside neighbours count as void, and -1 is present but not drawn.
    EXPECT_EQ(Pieces(3, 0), (std::vector<std::string>{"uplr", "downlr", "right", "left"}));
    EXPECT_EQ(Pieces(1, 3), (std::vector<std::string>{"none"}));
    // Cells are 64 units wide and the tile sits in the middle: x = 1 x 64 + 32 = 96 for column 1,
    // y = -(2 x 64 + 32) = -160 for row 2.
    EXPECT_EQ(map.parent->Find("2_1")->Position(), Vec2(96, -160));
}

TEST_F(BattleMapTest, CellsAnswerReachAndChangeWithinTheGridOnly) {
    Use({{0, 1, 1}, {0, 1, -1}});
    EXPECT_EQ(AStarUtils::PathThinkMax, 300);
    // The column comes first here: (1, 0) is the second cell of the top row, and (0, 2) fails
    // because there is no third row.
    EXPECT_TRUE(map.BCouldReach(1, 0));
    EXPECT_FALSE(map.BCouldReach(2, 1));
    EXPECT_FALSE(map.BCouldReach(-1, 0));
    EXPECT_FALSE(map.BCouldReach(3, 0));
    EXPECT_FALSE(map.BCouldReach(0, 2));
    EXPECT_TRUE(map.BCouldReach(Vec2(100, -70)));  // column 1, row 1

    map.UpdateTileState(Pos(1, 0), false);
    EXPECT_FALSE(map.BCouldReach(1, 0));
    map.UpdateTileState(Vec2(0, 1), true);
    EXPECT_TRUE(map.BCouldReach(1, 0));
    map.UpdateTileState(Pos(0, 0), true);  // void stays blocked
    EXPECT_FALSE(map.BCouldReach(0, 0));
    map.UpdateTileState(Pos(7, 9), true);  // outside: ignored
    map.UpdateTileState(Vec2(-1, 4), true);
    map.UpdateTileState(5, 5, true);

    // These two take the row first, unlike BCouldReach(). So (0, 1) is a ground cell and accepts
    // the 4, while the void at (0, 0) keeps its 0. Reading outside the grid also gives 0.
    map.UpdateMapData(0, 0, 4);
    EXPECT_EQ(map.GetMapDataInfo(0, 0), 0);
    map.UpdateMapData(0, 1, 4);
    EXPECT_EQ(map.GetMapDataInfo(0, 1), 4);
    EXPECT_EQ(map.GetMapDataInfo(9, 9), 0);
    EXPECT_EQ(map.GetRandomPos(), 0);  // no candidates, no draw
}

TEST_F(BattleMapTest, PathsGoRoundBlockedCells) {
    Use({{1, 1, 1}, {1, 0, 1}, {1, 1, 1}});
    const auto route = map.FindPath(Vec2(0, 0), Vec2(2, 2));
    ASSERT_TRUE(route);
    EXPECT_EQ(route->front(), (AStarPoint{0, 0}));
    EXPECT_EQ(route->back(), (AStarPoint{2, 2}));
    // Five points with both ends counted are four straight steps. A route that cut a corner
    // diagonally past the blocked centre would have fewer.
    EXPECT_EQ(route->size(), 5u);
    EXPECT_FALSE(map.FindPath(Vec2(0, 0), Vec2(1, 1)));
}

TEST_F(BattleMapTest, ConversionsUseTheirOwnCellSizes) {
    // Here a cell measures 128 units and the row comes first: row 2, column 3 gives x = 3 x 128 =
    // 384 and y = -2 x 128 = -256. The single number packs the pair as row x 100 + column.
    EXPECT_EQ(BattleMapManager::GetTiledPos(Vec2(2, 3)), Vec2(384, -256));
    EXPECT_EQ(BattleMapManager::GetTiledPos(2, 3), Vec2(384, -256));
    EXPECT_EQ(BattleMapManager::GetTiledPos(203), Vec2(384, -256));
    EXPECT_EQ(BattleMapManager::GetTiledByPos(Vec2(384, -256)), Vec2(2, 3));
}

TEST_F(BattleMapTest, TheSaveBlockComesBack) {
    map.mid = 4;
    map.randommapID = 9;
    map.baseRandom = 12;
    map.OutPos = Pos(6, 7);
    BinaryWriter writer;
    map.Save(writer, Vec2(3.7f, 5));
    EXPECT_EQ(writer.Bytes().size(), 28u);
    // mid and OutPos are overwritten between saving and loading, so their old values can come only
    // from the bytes. The position passed to Save() returns through GetBornPos() without its
    // fraction, 3.7 as 3.
    map.mid = 0;
    map.OutPos = Pos(1, 1);
    BinaryReader reader(writer.Bytes());
    map.Load(reader);
    EXPECT_EQ(map.mid, 4);
    EXPECT_EQ(map.randommapID, 9);
    EXPECT_EQ(map.baseRandom, 12);
    EXPECT_EQ(map.OutPos, Pos(6, 7));
    EXPECT_EQ(map.GetBornPos(0), Vec2(3, 5));
}

}  // namespace
}  // namespace foothill
