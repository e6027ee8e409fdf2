// The exploration map's ground: cells read from a map text, tiles with their edges and decoration, the path-finding
// grid, cell queries and conversions, and the exploration save block.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mersenne_twister.h"
#include "core/singleton.h"
#include "data/player/pos.h"
#include "engine/base/binary.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "units/a_star_path.h"

namespace foothill {

// Cells indexed [row][column]; 0 is void, above 0 ground, below 0 present but neither drawn nor passable.
using MapGrid = std::vector<std::vector<int>>;

class BattleMapManager : public Singleton<BattleMapManager> {
public:
    static constexpr int kTileSize = 64;
    static constexpr int kSearchCap = 300;
    static constexpr int kDecorationChance = 7;
    static constexpr int kDecorationCount = 20;
    static inline int MapTiledWidth = 128;
    static inline int MapTiledHeight = 128;

    BattleMapManager();

    // Reads "Map/" + mapStr; an empty grid when there is no such text.
    MapGrid LoadMapData();
    void InitMapTile(int x, int y);
    void InitAstar();
    std::optional<AStarRoute> FindPath(Vec2 start, Vec2 end);
    bool BCouldReach(Vec2 position) const;
    bool BCouldReach(int x, int y) const;
    void UpdateTileState(Pos pos, bool state);
    void UpdateTileState(Vec2 pos, bool state);
    void UpdateTileState(int x, int y, bool state);
    void UpdateMapData(int x, int y, int info);
    int GetMapDataInfo(int x, int y) const;
    MapGrid& GetMapData() { return map_data; }
    Vec2 GetBornPos(int /*type*/) const { return HeroPos; }
    int GetRandomPos() const;
    static Vec2 GetTiledPos(Vec2 pos);
    static Vec2 GetTiledPos(int x, int y);
    static Vec2 GetTiledPos(int pos);
    static Vec2 GetTiledByPos(Vec2 position);
    // The player's tile is given by the exploration mode, which owns the avatar.
    void Save(BinaryWriter& writer, Vec2 playerTile) const;
    void Load(BinaryReader& reader);

    void ClearMap() {}
    void CreateFirstTeachMap() {}
    void CreateMapData() {}
    void LoadMap(int /*mapid*/) {}
    void InitMapShow() {}
    void TouchMapTiled(Vec2 /*position*/) {}

    MapGrid map_data;
    int baseRandom = 5;
    std::unique_ptr<AStarPath> aStarPath;
    Vec2 HeroPos{0};
    Vec2 InPos{0};
    Pos OutPos{1, 1};
    int randommapID = 0;
    std::vector<int> normalPosList;
    int width = 0;
    int height = 0;
    int mid = 0;
    MersenneTwister seedRandom{1};
    Ref<Node> parent;
    int MapShowType = 2;
    Ref<Node> MapResT;
    Ref<Node> UnitParent;
    int MapIndex = 0;
    std::string mapStr;
    int lasttx = 0;
    int lastty = 0;

private:
    bool Inside(int row, int column) const { return row >= 0 && column >= 0 && row < height && column < width; }
    void SetPass(int row, int column, bool state);
    Node& Piece(const char* name, Node& tile, Vec2 at) const;
    void AddEdges(Node& tile, int x, int y) const;
    void Decorate(Node& tile);
};

}  // namespace foothill
