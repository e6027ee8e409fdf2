/*
 * Holds the town's ground as grids of tiles and blocks, and answers what may be walked on, built
 * on or bought. Owned blocks are the source: LoadMapData paints them into the tile grid and then
 * builds the path finder from it. Later changes must write the tile grid first and the finder's
 * flags after it, as the flags are derived from the tiles. A block id is row * 100 + column, and
 * pixel y is negative downwards while rows are positive.
 */
#include "world/town/map_manager.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "widgets/panel.h"
#include "world/town/farm_file.h"

namespace foothill {

namespace {

// The eight blocks of a new town.
constexpr int kStartBlockRowFirst = 7;
constexpr int kStartBlockRowLast = 10;
constexpr int kStartBlockColumnFirst = 9;
constexpr int kStartBlockColumnLast = 10;
// A town that owns no more than this is given the starting land again.
constexpr int kTooFewBlocks = 3;
constexpr int kTownPathThinkMax = 150;

bool InGrid(int row, int column) {
    return row >= 0 && row < kTownRows && column >= 0 && column < kTownColumns;
}

}  // namespace

// Both terms of y are negative because rows run downwards; the second adds half a block to the
// corner.
Vec2 BlockCentre(int blockRow, int blockColumn) {
    return {static_cast<float>(blockColumn * kBlockColumns * kTilePixels + kBlockColumns * kTilePixels / 2),
            static_cast<float>(-(blockRow * kBlockRows * kTilePixels) - kBlockRows * kTilePixels / 2)};
}

Vec2 BlockCorner(int blockRow, int blockColumn) {
    return {static_cast<float>(blockColumn * kBlockColumns * kTilePixels),
            static_cast<float>(-(blockRow * kBlockRows * kTilePixels))};
}

// Fractions are dropped towards zero and the sign of the row after that: with tiles of 64 pixels,
// y = -3360 gives row 52. A point slightly above or left of the map therefore lands in row or
// column 0.
Vec2 PixelToTile(Vec2 pixel) {
    const int column = static_cast<int>(pixel.x) / kTilePixels;
    const int row = std::abs(static_cast<int>(pixel.y) / kTilePixels);
    return {static_cast<float>(column), static_cast<float>(row)};
}

MapManager::MapManager()
    : mdata(kTownRows, kTownColumns),
      build_data(kTownRows, kTownColumns),
      ani_data(kTownRows, kTownColumns),
      map_opendata(kBlockGrid, kBlockGrid) {
    // Only placing fills the occupancy, and a town without a file keeps the land of the last.
    AtEveryFreshStart([this] {
        // The grids are replaced by empty ones of the same size. The tile grid is not among them,
        // as LoadMapData makes it anew.
        for (Array2D<int>* grid : {&build_data, &ani_data, &map_opendata})
            *grid = Array2D<int>(grid->Rows(), grid->Columns());
        // The path finders share their flags, which the next grid built (a house's, a mine layer's) makes its own.
        aStarPath.reset();
    });
}

// Outside the grid the answer is -1, which callers testing for a state above zero take as no
// ground.
int MapManager::GetMapInfo(int row, int column) const {
    if (!mdata.Contains(row, column)) return -1;
    return mdata(row, column);
}

bool MapManager::BAnBian(int row, int column) const {
    const int state = GetMapInfo(row, column);
    return state == 1 || state == 2;
}

// Takes the column first, unlike GetMapInfo. Row 0 and column 0 never count as reachable, nor does
// any tile while there is no path finder. The finder's own size is checked too, since it may
// differ from the town's.
bool MapManager::BCouldReach(int column, int row) const {
    if (column <= 0 || row <= 0 || column > kTownColumns - 1 || row > kTownRows - 1) return false;
    if (!aStarPath || column >= aStarPath->Width() || row >= aStarPath->Height()) return false;
    return aStarPath->bPass(column, row);
}

bool MapManager::BCouldReach(Vec2 pixel) const {
    const int column = static_cast<int>(pixel.x / kTilePixels);
    // The division is done in floats and then cut: -3360 / 64 = -52.5 becomes row 52.
    const int row = std::abs(static_cast<int>(pixel.y / kTilePixels));
    return BCouldReach(column, row);
}

// Reads the tile and animal grids directly, so it works without a path finder and takes no account
// of buildings.
bool MapManager::BAniCouldReach(int column, int row) const {
    if (column <= 0 || row <= 0 || row > kTownRows - 1 || column > kTownColumns - 1) return false;
    const int state = mdata(row, column);
    return state >= 1 && state <= 9 && ani_data(row, column) == 0;
}

// A negative corner is refused as well: a dragged preview may reach one.
bool MapManager::BCanAdd(int column, int row, int rows, int columns) const {
    // The last row and column of the town stay free: row + rows may be at most kTownRows - 1,
    // which puts the lowest covered row at kTownRows - 2.
    if (row + rows > kTownRows - 1 || column + columns > kTownColumns - 1) return false;
    if (rows < 1) return true;
    if (row < 0 || column < 0) return false;
    for (int y = row; y < row + rows; ++y) {
        for (int x = column; x < column + columns; ++x) {
            if (mdata(y, x) < 1 || build_data(y, x) > 0) return false;
        }
    }
    return true;
}

bool MapManager::BCanAddqiao(int /*column*/, int /*row*/) const {
    return true;
}

bool MapManager::BCanAddBuyuxianjing(int /*column*/, int /*row*/) const {
    return false;
}

// The tile and its eight neighbours must all be without ground, but only the tile itself must be
// free of buildings. The four tests at the start cover the corners as well, since a corner shares
// its row and column with tested tiles.
bool MapManager::BBoatCouldReach(int row, int column) const {
    if (!InGrid(row - 1, column) || !InGrid(row + 1, column) || !InGrid(row, column - 1) || !InGrid(row, column + 1)) {
        return false;
    }
    if (build_data(row, column) > 0) return false;
    for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
            if (mdata(y, x) > 0) return false;
        }
    }
    return true;
}

// Id 915 is row 9, column 15; an id outside the grid is simply not owned.
bool MapManager::BHaveTile(int blockId) const {
    const int row = blockId / 100;
    const int column = blockId % 100;
    return map_opendata.Contains(row, column) && map_opendata(row, column) == 1;
}

int MapManager::GetMapCount() const {
    int count = 0;
    for (int owned : map_opendata) count += owned == 1 ? 1 : 0;
    return count;
}

// Whole divisions make the price jump at every eighth and fifteenth block: 8 blocks give (8 + 1 +
// 0) * 100 - 200 = 700, and 16 give (16 + 2 + 1) * 100 - 200 = 1700.
int MapManager::GetUseGold() const {
    const int n = GetMapCount();
    return (n + n / 8 + n / 15) * 100 - 200;
}

// Blocks outside 1 to 18 count as not owned, so bCanBuy may ask for neighbours beyond the edge
// without reading outside the grid.
bool MapManager::BDataOpen(const Array2D<int>& open, int blockRow, int blockColumn) {
    if (blockRow < 1 || blockRow > 18 || blockColumn < 1 || blockColumn > 18) return false;
    return open(blockRow, blockColumn) == 1;
}

// A block is for sale when it adjoins an owned one that has an owned neighbour of its own. With
// only (5, 5) owned, (5, 6) cannot be bought; once (5, 4) is owned too, it can.
bool MapManager::bCanBuy(const Array2D<int>& open, int r, int c) {
    if (open.Contains(r, c) && open(r, c) == 1) return false;
    auto o = [&open](int row, int column) { return BDataOpen(open, row, column); };
    if (o(r - 1, c) && (o(r - 2, c) || o(r, c) || o(r - 1, c - 1) || o(r - 1, c + 1))) return true;
    if (o(r + 1, c) && (o(r, c) || o(r + 2, c) || o(r + 1, c - 1) || o(r + 1, c + 1))) return true;
    if (o(r, c - 1) && (o(r - 1, c - 1) || o(r + 1, c - 1) || o(r, c - 2) || o(r, c))) return true;
    return o(r, c + 1) && (o(r - 1, c + 1) || o(r + 1, c + 1) || o(r, c) || o(r, c + 2));
}

std::optional<AStarRoute> MapManager::FindPath(Vec2 startTile, Vec2 endTile) {
    if (!aStarPath) return std::nullopt;
    return aStarPath->FindPath(static_cast<int>(startTile.x), static_cast<int>(startTile.y),
                               static_cast<int>(endTile.x), static_cast<int>(endTile.y));
}

// Without a path finder the answer is an empty table, not nullopt, which is thus left to the
// finder's own result.
std::optional<RouteSteps> MapManager::StepsWithin(Vec2 startTile, int most) const {
    if (!aStarPath) return RouteSteps(0, 0, -1);
    return aStarPath->StepsWithin(static_cast<int>(startTile.x), static_cast<int>(startTile.y), most);
}

// Tiles beyond the grid come back as -1, through GetMapInfo.
Array2D<int> MapManager::GetTileData(int blockId) const {
    Array2D<int> tiles(kBlockRows, kBlockColumns);
    const int row0 = blockId / 100 * kBlockRows;
    const int column0 = blockId % 100 * kBlockColumns;
    for (int y = 0; y < kBlockRows; ++y) {
        for (int x = 0; x < kBlockColumns; ++x) tiles(y, x) = GetMapInfo(row0 + y, column0 + x);
    }
    return tiles;
}

// Tiles of the rectangle that fall outside the grid are skipped.
void MapManager::UpdateBuildData(int column, int row, int value, int rows, int columns) {
    // The corner decides for the whole rectangle: one starting at column -1 writes nothing, even
    // where it would reach into the grid.
    if (!InGrid(row, column)) {
        Log::Error(fmt::format("{}UpdateBuildData width={} y  {}   {}", row, width, column, height));
        return;
    }
    for (int y = row; y < row + rows; ++y) {
        for (int x = column; x < column + columns; ++x) {
            if (InGrid(y, x)) build_data(y, x) = value;
        }
    }
}

// Kept apart from build_data, so animals do not stand in the way of BCanAdd.
void MapManager::UpdateAniData(int column, int row, int value, int rows, int columns) {
    if (!InGrid(row, column)) return;
    for (int y = row; y < row + rows; ++y) {
        for (int x = column; x < column + columns; ++x) {
            if (InGrid(y, x)) ani_data(y, x) = value;
        }
    }
}

// Changes the tile grid alone; the path finder keeps its old flag until UpdateTileState is called
// for the tile.
void MapManager::UpdateTileInfo(int row, int column, int state) {
    if (row < 1 || row > kTownRows - 1 || column < 1 || column > kTownColumns - 1) return;
    mdata(row, column) = state;
}

void MapManager::UpdateTileState(int row, int column, bool passable) {
    if (!InGrid(row, column) || !aStarPath) return;
    // Land that is not owned can be closed but not opened, so a tile's ground must be written
    // before it is made passable.
    if (passable && mdata(row, column) == kTileOutside) {
        Log::Error("UpdateTileState  error 1");
        return;
    }
    aStarPath->UpdateNode(passable, column, row);
}

// A tile outside the grid is ignored: a bridge dragged off the map must not write there.
void MapManager::UpdateTileState(Vec2 tile, bool passable, int /*tag*/) {
    const int column = static_cast<int>(tile.x);
    const int row = static_cast<int>(tile.y);
    if (!InGrid(row, column) || !aStarPath) return;
    // Stricter than the overload by row and column: here closing a tile outside the land is
    // refused as well.
    if (mdata(row, column) == kTileOutside) {
        Log::Error("UpdateTileState  0");
        return;
    }
    aStarPath->UpdateNode(passable, column, row);
}

// Writes the tile grid only; UpdateTileAstarState has to follow for the path finder to notice.
void MapManager::UpdateMapTile(int blockRow, int blockColumn, int state) {
    for (int y = 0; y < kBlockRows; ++y) {
        for (int x = 0; x < kBlockColumns; ++x) {
            const int row = blockRow * kBlockRows + y;
            const int column = blockColumn * kBlockColumns + x;
            if (InGrid(row, column)) mdata(row, column) = state;
        }
    }
}

// Derives the flags from the tile grid, so it must run after UpdateMapTile; the other way round it
// would copy the old ground.
void MapManager::UpdateTileAstarState(int blockId) {
    const int row0 = blockId / 100 * kBlockRows;
    const int column0 = blockId % 100 * kBlockColumns;
    for (int y = row0; y < row0 + kBlockRows; ++y) {
        for (int x = column0; x < column0 + kBlockColumns; ++x) {
            if (InGrid(y, x)) UpdateTileState(y, x, mdata(y, x) > 0);
        }
    }
}

// Takes no gold; that is the caller's part. Ownership, ground and path flags change even when the
// markers are absent from the scene.
void MapManager::BuyMapTile(int blockId) {
    const int row = blockId / 100;
    const int column = blockId % 100;
    if (!map_opendata.Contains(row, column)) return;
    map_opendata(row, column) = 1;
    UpdateMapTile(row, column, kTileGround);
    UpdateTileAstarState(blockId);
    const auto markers = Scene::Find("MapRoot/map/buymapitem");
    if (!markers) return;
    if (const auto marker = markers->Find(std::to_string(blockId))) marker->Hide();
    // The price depends on the number of owned blocks, which has just risen, so the remaining
    // markers would show the old one.
    RefreshMarkerPrices();
}

// Undoes the ownership, ground and flags of BuyMapTile, but leaves the markers as they are.
void MapManager::DecMapTile(int blockId) {
    const int row = blockId / 100;
    const int column = blockId % 100;
    if (!map_opendata.Contains(row, column)) return;
    map_opendata(row, column) = 0;
    UpdateMapTile(row, column, kTileOutside);
    UpdateTileAstarState(blockId);
}

// Starts from an empty grid, so any block owned before is lost.
void MapManager::firstInit() {
    map_opendata = Array2D<int>(kBlockGrid, kBlockGrid);
    for (int r = kStartBlockRowFirst; r <= kStartBlockRowLast; ++r) {
        for (int c = kStartBlockColumnFirst; c <= kStartBlockColumnLast; ++c) map_opendata(r, c) = 1;
    }
}

// Expects the owned blocks to be loaded already. The order matters: the size is set and the ground
// painted before InitAstar, which reads both.
void MapManager::LoadMapData() {
    mdata = Array2D<int>(kTownRows, kTownColumns);
    height = mdata.Rows();
    width = mdata.Columns();
    if (GetMapCount() <= kTooFewBlocks) firstInit();
    for (int r = 0; r < kBlockGrid; ++r) {
        for (int c = 0; c < kBlockGrid; ++c) {
            if (map_opendata(r, c) == 1) UpdateMapTile(r, c, kTileGround);
        }
    }
    InitShowMap();
    InitAstar();
}

void MapManager::InitAstar() {
    std::vector<bool> flags;
    flags.reserve(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // Row by row, so the flag of a tile sits at row * width + column.
        for (int column = 0; column < width; ++column) flags.push_back(mdata(row, column) > 0);
    }
    aStarPath = std::make_unique<AStarPath>();
    aStarPath->Init(flags, width, height);
    // The limit belongs to AStarUtils and not to this finder, so it is set again whenever the
    // town's finder is built.
    AStarUtils::PathThinkMax = kTownPathThinkMax;
}

// The info node is replaced with all its block groups, and mapInfoParnet must point to the new one
// before GetTileParent is used again. Without the finder no tile is reachable until InitAstar
// runs; the grids keep their contents.
void MapManager::ClearMap() {
    if (const auto map = Scene::Find("MapRoot/map")) {
        if (const auto info = map->Find("info")) info->Destroy();
        Node& info = Node::Create("info", map);
        info.Add<Panel>().SetDepth(kInfoPanelDepth);
        mapInfoParnet = info;
    }
    aStarPath.reset();
}

void MapManager::ReShowEdge(int /*blockId*/) {}
void MapManager::ReShowEdgeIn(int /*blockId*/) {}
void MapManager::UpdateShowTile(int /*blockId*/) {}

void MapManager::ExchangeMap(int blockId1, int blockId2) {
    // Both groups are fetched before either is renamed. GetTileParent searches by name, so after
    // the first renaming a search for the second id could return the first group.
    const Ref<Node> first = GetTileParent(blockId1);
    const Ref<Node> second = GetTileParent(blockId2);
    if (first) {
        first->SetName(std::to_string(blockId2));
        first->SetPosition(BlockCorner(blockId2 / 100, blockId2 % 100));
    }
    if (second) {
        second->SetName(std::to_string(blockId1));
        second->SetPosition(BlockCorner(blockId1 / 100, blockId1 % 100));
    }
    // Both blocks become ground whatever they were; ownership is not touched.
    UpdateMapTile(blockId1 / 100, blockId1 % 100, kTileGround);
    UpdateMapTile(blockId2 / 100, blockId2 % 100, kTileGround);
    UpdateTileAstarState(blockId1);
    UpdateTileAstarState(blockId2);
    reshowIdList.clear();
}

// A group is made on first request, at its block's upper left corner. The result is empty only
// while there is no info node to hold it.
Ref<Node> MapManager::GetTileParent(int blockId) {
    if (!mapInfoParnet) return {};
    const std::string name = std::to_string(blockId);
    if (Ref<Node> group = mapInfoParnet->Find(name)) return group;
    Node& group = Node::Create(name, mapInfoParnet);
    group.SetPosition(BlockCorner(blockId / 100, blockId % 100));
    group.SetScale(1.0F);
    return group;
}

// Owned blocks are all that is written; the ground and the path flags are derived from them again.
void MapManager::Save(BinaryWriter& writer) const {
    WriteBlocks(writer, map_opendata);
}

// Replaces ownership alone, so LoadMapData has to follow before the ground and the paths agree
// with it.
void MapManager::Load(BinaryReader& reader) {
    map_opendata = ReadBlocks(reader);
}

}  // namespace foothill
