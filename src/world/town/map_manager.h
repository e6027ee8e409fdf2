// The ground model of the town: owned land blocks, tile states, occupancy, animal barriers and the path finder.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "engine/base/binary.h"
#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "units/a_star_path.h"
#include "units/unit_base.h"

namespace foothill {

// The town's size in tiles and land blocks. A block is 6 tile rows by 7 tile columns.
inline constexpr int kTownRows = 120;
inline constexpr int kTownColumns = 140;
inline constexpr int kBlockGrid = 20;
inline constexpr int kBlockRows = 6;
inline constexpr int kBlockColumns = 7;
inline constexpr int kTilePixels = 64;

// Tile states of `mdata`.
inline constexpr int kTileOutside = 0;
inline constexpr int kTileGround = 1;
inline constexpr int kTileBridge = 10;

// The land-block markers draw below every map object.
inline constexpr int kInfoPanelDepth = -8;

class MapManager : public Singleton<MapManager> {
public:
    MapManager();

    // Queries; arguments keep the order in which every caller passes them.
    int GetMapInfo(int row, int column) const;
    bool BAnBian(int row, int column) const;
    bool BCouldReach(int column, int row) const;
    bool BCouldReach(Vec2 pixel) const;
    bool BAniCouldReach(int column, int row) const;
    bool BCanAdd(int column, int row, int rows, int columns) const;
    bool BCanAddqiao(int column, int row) const;
    bool BCanAddBuyuxianjing(int column, int row) const;
    bool BBoatCouldReach(int row, int column) const;
    bool BHaveTile(int blockId) const;
    int GetMapCount() const;
    int GetUseGold() const;
    static bool bCanBuy(const Array2D<int>& open, int r, int c);
    static bool BDataOpen(const Array2D<int>& open, int blockRow, int blockColumn);
    std::optional<AStarRoute> FindPath(Vec2 startTile, Vec2 endTile);
    // The steps of the routes that `FindPath` from `startTile` gives to every tile at most `most` steps away, when
    // those are sure to be the shortest; none when they are not.
    std::optional<RouteSteps> StepsWithin(Vec2 startTile, int most) const;
    Array2D<int> GetTileData(int blockId) const;

    // Writers.
    void UpdateBuildData(int column, int row, int value, int rows, int columns);
    void UpdateAniData(int column, int row, int value, int rows, int columns);
    void UpdateTileInfo(int row, int column, int state);
    void UpdateTileState(int row, int column, bool passable);
    void UpdateTileState(Vec2 tile, bool passable, int tag);
    void UpdateMapTile(int blockRow, int blockColumn, int state);
    void UpdateTileAstarState(int blockId);
    void BuyMapTile(int blockId);
    void DecMapTile(int blockId);
    void firstInit();
    void LoadMapData();
    void InitShowMap();
    void InitAstar();
    void ClearMap();
    void ReShowEdge(int blockId);
    void ReShowEdgeIn(int blockId);
    void UpdateShowTile(int blockId);
    // Two blocks trade their display groups and both become plain owned ground.
    void ExchangeMap(int blockId1, int blockId2);
    // The display group of a block under "info", made at the block's corner when first asked for; none without "info".
    Ref<Node> GetTileParent(int blockId);

    // The ownership record of the town file: count, then the owned block ids in row-major order.
    void Save(BinaryWriter& writer) const;
    // Throws when a block id lies outside the 20 x 20 grid, as for a file cut short.
    void Load(BinaryReader& reader);

    Array2D<int> mdata;
    Array2D<int> build_data;
    Array2D<int> ani_data;
    Array2D<int> map_opendata;
    int tilewdith = kBlockRows;
    int tileheight = kBlockColumns;
    int smapw = kBlockColumns;
    int smaph = kBlockRows;
    int width = kTownColumns;
    int height = kTownRows;
    std::unique_ptr<AStarPath> aStarPath;
    std::vector<int> reshowIdList;
    Ref<Node> mapInfoParnet;

private:
    friend class Singleton<MapManager>;
    void RefreshMarkerPrices();
    void ShowMarkerPrice(Node& marker, int blockRow, int blockColumn, int price);
};

// Block ids, centres and corners.
inline int BlockId(int blockRow, int blockColumn) {
    return blockRow * 100 + blockColumn;
}
Vec2 BlockCentre(int blockRow, int blockColumn);
Vec2 BlockCorner(int blockRow, int blockColumn);
// The tile (column, row) of a pixel position, with the row positive; divisions cut towards zero.
Vec2 PixelToTile(Vec2 pixel);

}  // namespace foothill
