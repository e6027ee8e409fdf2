// The map of one mine layer: rock, ore and floor cells, the hits taken by rocks being dug, the entrance and exit, the
// path grid, and the drawing of the layer built from them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "data/player/pos.h"
#include "data/tables/item_records.h"
#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "data/unit_enums.h"
#include "engine/base/binary.h"
#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "units/a_star_path.h"

namespace foothill {

class JinglingMine;

// Cell values: floor up to 9, rock from 10, ore (rock that drops the item of that id) from 500.
inline constexpr int kMineRock = 10;
inline constexpr int kMineOre = 500;
inline constexpr int kMineEntranceMark = 100;
inline constexpr int kMineCell = 64;

class MineMapManager : public Singleton<MineMapManager> {
public:
    // Generation draws from the shared generator, in a fixed order, so one seed gives one layer.
    void CreateMap();
    Pos GetRandomPos();
    // After a load or a generation: the sizes from the grid, the layer's row, the drawing and the path grid.
    void LoadMapData();
    void InitAstar();

    // Drawing.
    void InitShowMap();
    void SetMineStyle(Node& node);
    void InitSTile(int row, int column, bool clearOld);
    void InitDimianStile(int row, int column);
    Row<ItemConfig> GetMineItem(int id);
    void ShowMineEff(int row, int column);

    // Questions of the controller, the elves and the bombs.
    void UpdateTileState(int row, int column, bool pass);
    void UpdateTileState(Vec2 tile, bool pass);
    std::optional<AStarRoute> FindPath(int startColumn, int startRow, int endColumn, int endRow);
    std::optional<AStarRoute> FindPath(Vec2 start, Vec2 end);
    bool BCouldReach(int column, int row) const;
    // The whole-pixel part of `offset` that the player may move from `position` this step.
    Vec3 BCouldReach(Vec3 position, Vec3 offset) const;
    bool BCanDig(Vec3 position, EfaceType facing) const;
    bool BCanDig(int row, int column, const JinglingMine* elf) const;
    int GetMapInfo(int row, int column) const;
    void UpdateMapTile(int row, int column, int value);
    // (column, row) of the player's start for an entry type: 1 below the entrance, 2 on the exit, else the stored cell.
    Vec2 GetHeroStarPos(int entryType);
    void AddDamage(Vec3 position, EfaceType facing, bool byElf);
    void DamageMapPos(int row, int column, EfaceType facing, bool byElf);
    void BombMapPos(int row, int column);
    static bool BDistance(Vec2 a, Vec2 b, float d);
    void ClearMap();

    // The grid block of the layer file.
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    bool IsEntrance(int row, int column) const { return row == inpos.x && column == inpos.y; }
    // A cell outside the grid counts as rock, so that nothing walks off the layer.
    bool IsRockCell(int row, int column) const;
    static Vec3 CellCentre(int row, int column);

    Array2D<int> mdata{1, 1};
    Row<MineConfig> mineConfig;
    Array2D<int> mDamagedata{1, 1};
    int HeroX = 0;
    int HeroY = 0;
    int baseRandom = 0;
    Pos inpos;
    Pos outpos;
    int width = 1;
    int height = 1;
    std::unique_ptr<AStarPath> aStarPath;
    Ref<Node> BaseTrans;
    Ref<Node> mapParent;
    Ref<Node> dimianParent;
    std::vector<int> abbottomTile{7, 8, 9, 10, 11, 26, 27, 28, 29, 30, 31, 50, 51, 52, 53};
    std::vector<Row<ItemConfig>> mineItemList;
    std::vector<Ref<Node>> effObjList;

private:
    friend class Singleton<MineMapManager>;
    // The rows point into tables that the next engine loads again, so they go with the engine that read them.
    MineMapManager();

    void Generate();
    void DigTunnels();
    void HollowCaves(int chests);
    void BuryOres();
    void BreakCell(int row, int column, Vec3 attack);
    void ShowCrack(Node& piece, int hits);
    Ref<Node> CellObject(int row, int column) const;
    const char* PieceFor(int row, int column) const;
    void AddOre(Node& piece, int row, int column);
    void AddCrack(Node& piece, int row, int column);
    bool Floor(int row, int column) const { return !IsRockCell(row, column); }
};

}  // namespace foothill
