/*
 * Generates, changes, queries and stores the grid of one mine layer. Generate fills mdata with
 * rock, carves the entrance, exit, tunnels and caves, then buries ore; Load restores a stored grid
 * instead. LoadMapData must follow either, since it takes the sizes from mdata and builds the
 * drawing and the path grid. Digging counts hits in mDamagedata; a broken cell becomes floor,
 * opens its path node and has the pieces around it redrawn. Most methods take (row, column) and
 * Pos keeps the row in x, but HeroX, HeroY and the path grid use (column, row).
 */
#include "world/mine/mine_map_manager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "world/mine/jingling_mine.h"
#include "world/mine/mine_logic.h"

namespace foothill {

namespace {

constexpr int kChestItem = 601;
// A lootid of 1 is not an item: each cell buried for it draws its own id from the range below.
constexpr int kAnyOre = 1;
constexpr int kFirstCommonOre = 511;
constexpr int kLastCommonOre = 517;
constexpr int kTunnels = 4;
constexpr int kTunnelSteps = 5;
constexpr int kCaveDigs = 5;
constexpr int kCavesBase = 15;
constexpr int kExitTries = 3;
// Hits 1 and 2 show a crack, and the third breaks the rock.
constexpr int kHitsToBreak = 3;

// Packs a cell into one number, which BuryOres splits again with / 100 and % 100: (12, 7) becomes
// 1207. This holds only for columns below 100.
int Code(int row, int column) {
    return row * 100 + column;
}

}  // namespace

// World y falls as the row grows, so row 2, column 3 has its centre at (224, -160).
Vec3 MineMapManager::CellCentre(int row, int column) {
    return {static_cast<float>(column * kMineCell + kMineCell / 2),
            static_cast<float>(-(row * kMineCell) - kMineCell / 2), 0};
}

bool MineMapManager::IsRockCell(int row, int column) const {
    if (!mdata.Contains(row, column)) return true;
    return mdata(row, column) >= kMineRock;
}

// The margins leave room for the cells that Generate and HollowCaves clear around the result, down
// to three rows below it, without testing the bounds.
Pos MineMapManager::GetRandomPos() {
    Pos pos;
    pos.x = BattleFuncion::GetRandom(5, height - 5);
    pos.y = BattleFuncion::GetRandom(4, width - 4);
    return pos;
}

// A failure is logged and not passed on, so the caller is not told and the fields keep what was
// written before it.
void MineMapManager::CreateMap() {
    try {
        Generate();
    } catch (const std::exception& failure) {
        Log::Error("mine generation stopped: {}", failure.what());
    }
}

void MineMapManager::Generate() {
    effObjList.clear();
    const MineLogic& mine = MineLogic::Instance();
    mineConfig = DataManager::Instance().GetMineConfig(mine.MineMapID, mine.MineLayer);
    const MineConfig& config = Require(mineConfig, "the layer's MineConfig row");
    // The table's width is the number of grid rows here, and its height the number of columns.
    height = config.width;
    width = config.height;
    baseRandom = BattleFuncion::GetRandom(1, 100);
    mdata = Array2D<int>(height, width, 0);
    mDamagedata = Array2D<int>(height, width, 0);
    // Cells outside this block stay 0, which reads as floor. The edge of the layer is therefore
    // held by the range tests in InitAstar and both forms of BCouldReach, not by rock.
    for (int row = 3; row < height - 2; ++row) {
        for (int column = 2; column < width - 2; ++column) mdata(row, column) = kMineRock;
    }
    inpos = GetRandomPos();
    float best = -1.0F;
    // Looks for an exit far from the entrance, but stops at the first candidate that is no farther
    // than the last: squared distances 100 and 80 keep the first and skip the third try. Starting
    // from -1 accepts the first candidate even at distance 0.
    for (int attempt = 0; attempt < kExitTries; ++attempt) {
        const Pos candidate = GetRandomPos();
        const int dr = candidate.x - inpos.x;
        const int dc = candidate.y - inpos.y;
        const auto distance = static_cast<float>(dr * dr + dc * dc);
        if (distance <= best) break;
        outpos = candidate;
        best = distance;
    }
    mdata(inpos.x, inpos.y) = kMineEntranceMark;
    // Opens three rows of three cells below the entrance and the cells at its two sides. With the
    // entrance at (10, 12) these are rows 11 to 13, columns 11 to 13, and the player starts in the
    // middle one, row 12.
    for (int row = inpos.x + 1; row <= inpos.x + 3; ++row) {
        for (int column = inpos.y - 1; column <= inpos.y + 1; ++column) mdata(row, column) = 0;
    }
    mdata(inpos.x, inpos.y - 1) = 0;
    mdata(inpos.x, inpos.y + 1) = 0;
    HeroX = inpos.y;
    HeroY = inpos.x + 2;
    mdata(outpos.x, outpos.y) = 0;
    mdata(outpos.x + 1, outpos.y) = 0;
    DigTunnels();
    HollowCaves(BattleFuncion::GetRandom(1, 2));
    // Tunnels and caves may have run through the entrance, so it is made rock again after them.
    // BuryOres passes it by and BCanDig refuses it, so it stays plain.
    mdata(inpos.x, inpos.y) = kMineRock;
    BuryOres();
}

// One digger leaves the exit four times in a row, so the tunnels join into one path.
void MineMapManager::DigTunnels() {
    int row = outpos.x;
    int column = outpos.y;
    for (int tunnel = 0; tunnel < kTunnels; ++tunnel) {
        const int pct = BattleFuncion::GetRandomPCT();
        // Axis and direction are drawn once for each tunnel, so its five steps run straight. At
        // the border the digger stays where it is: going left from column 3 it clears column 2
        // five times.
        const int back = BattleFuncion::GetRandom(0, 1);
        for (int step = 0; step < kTunnelSteps; ++step) {
            if (pct >= 50) {
                column = back == 1 ? std::max(column - 1, 2) : std::min(column + 1, width - 3);
            } else {
                row = back == 1 ? std::max(row - 1, 2) : std::min(row + 1, height - 3);
            }
            mdata(row, column) = 0;
        }
    }
}

// The number of caves grows with the depth: layer 5 gives 20. A centre too near the border is
// dropped without another draw, so fewer may be dug.
void MineMapManager::HollowCaves(int chests) {
    const int caves = mineConfig->layer + kCavesBase;
    for (int cave = 0; cave < caves; ++cave) {
        const Pos at = GetRandomPos();
        if (at.x < 2 || at.x >= height - 2 || at.y < 2 || at.y >= width - 2) continue;
        // Each dig clears two cells, one above the other, within one column of the centre; digs
        // may overlap, so a cave has at most ten cells from them.
        for (int dig = 0; dig < kCaveDigs; ++dig) {
            const int a = BattleFuncion::GetRandom(-1, 1);
            const int b = BattleFuncion::GetRandom(-1, 1);
            mdata(at.x + a, at.y + b) = 0;
            mdata(at.x + a + 1, at.y + b) = 0;
        }
        if (chests <= 0) continue;
        // The first caves dug take the chests. The random digs may have left the centre as rock,
        // so it and the two cells below are opened for the chest.
        for (int row = at.x; row <= at.x + 2; ++row) mdata(row, at.y) = 0;
        const Vec3 centre = CellCentre(at.x, at.y);
        MineLogic::Instance().CreateLootItem(kChestItem, centre, centre);
        --chests;
    }
}

// Collects the plain rock cells, then draws from that list for each entry of lootid, with the
// count at the same place in lootnum.
void MineMapManager::BuryOres() {
    std::vector<int> candidates;
    for (int row = 3; row < height - 3; ++row) {
        for (int column = 2; column < width - 2; ++column) {
            if (mdata(row, column) == kMineRock && !IsEntrance(row, column)) candidates.push_back(Code(row, column));
        }
    }
    int written = 0;
    const MineConfig& config = *mineConfig;
    for (int i = 0; i < SizeOf(config.lootid); ++i) {
        const int ore = config.lootid[static_cast<std::size_t>(i)];
        if (ore < 1) continue;
        const int count = At(config.lootnum, i);
        for (int n = 0; n < count && !candidates.empty(); ++n) {
            const int k = BattleFuncion::GetRandom(0, SizeOf(candidates) - 1);
            const int code = At(candidates, k);
            // A drawn cell leaves the list, so no cell is given two ores. When the list runs out,
            // the rest of the ore is left out.
            candidates.erase(candidates.begin() + k);
            mdata(code / 100, code % 100) =
                ore == kAnyOre ? BattleFuncion::GetRandom(kFirstCommonOre, kLastCommonOre) : ore;
            ++written;
        }
    }
    Log::Error("numss={}  haveList.count={}", written, candidates.size());
}

MineMapManager::MineMapManager() {
    AtEveryFreshStart([this] {
        mineItemList.clear();
        mineConfig = nullptr;
        aStarPath.reset();
    });
}

void MineMapManager::LoadMapData() {
    height = mdata.Rows();
    width = mdata.Columns();
    const MineLogic& mine = MineLogic::Instance();
    // The row must be fetched before InitShowMap, since styling and decals do nothing without it.
    mineConfig = DataManager::Instance().GetMineConfig(mine.MineMapID, mine.MineLayer);
    // The rows point into the tables, which a later load of the data replaces.
    mineItemList.clear();
    effObjList.clear();
    InitShowMap();
    InitAstar();
}

// Flags lie row by row, with a cell at row * width + column. Border cells hold 0 and would pass as
// floor, so the range test is what closes them: with 30 columns only 2 to 26 can be open.
void MineMapManager::InitAstar() {
    std::vector<bool> flags(static_cast<std::size_t>(height) * static_cast<std::size_t>(width));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const bool inside = column >= 2 && column < width - 3 && row >= 2 && row < height - 3;
            flags[static_cast<std::size_t>(row) * width + column] = inside && mdata(row, column) <= 9;
        }
    }
    aStarPath = std::make_unique<AStarPath>();
    aStarPath->Init(flags, width, height);
}

// Takes the row first, while the path grid takes the column first; the Vec2 form has the column in
// x already.
void MineMapManager::UpdateTileState(int row, int column, bool pass) {
    if (!mdata.Contains(row, column) || !aStarPath) return;
    aStarPath->UpdateNode(pass, column, row);
}

void MineMapManager::UpdateTileState(Vec2 tile, bool pass) {
    if (aStarPath) aStarPath->UpdateNode(pass, static_cast<int>(tile.x), static_cast<int>(tile.y));
}

// Only the end is tested against the layer, not the start. No path grid, as after ClearMap, gives
// nullopt; the Vec2 form below tests for that alone.
std::optional<AStarRoute> MineMapManager::FindPath(int startColumn, int startRow, int endColumn, int endRow) {
    if (endColumn < 3 || endColumn > width - 3 || endRow < 3 || endRow > height - 3 || !aStarPath) return std::nullopt;
    return aStarPath->FindPath(startColumn, startRow, endColumn, endRow);
}

std::optional<AStarRoute> MineMapManager::FindPath(Vec2 start, Vec2 end) {
    if (!aStarPath) return std::nullopt;
    return aStarPath->FindPath(static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(end.x),
                               static_cast<int>(end.y));
}

bool MineMapManager::BCouldReach(int column, int row) const {
    if (column < 3 || column > width - 3 || row < 3 || row > height - 3 || !aStarPath) return false;
    return aStarPath->bPass(column, row);
}

// The player's box reaches 28 px left, right and up and 43 px down; the edges of the layer stop it half a cell in.
Vec3 MineMapManager::BCouldReach(Vec3 position, Vec3 offset) const {
    // From here y counts downwards as a positive number, while a positive oy still means up; hence
    // py - oy.
    const int px = static_cast<int>(position.x);
    const int py = std::abs(static_cast<int>(position.y));
    int ox = static_cast<int>(offset.x);
    int oy = static_cast<int>(offset.y);
    const int row = py / kMineCell;
    const int column = px / kMineCell;
    // Each axis is tested alone, so a player pushing slantwise against rock slides along it. At px
    // 100 with ox 5 the box reaches 133, column 2, and rock there cancels ox.
    if (ox >= 1 && IsRockCell(row, (px + ox + 28) / kMineCell)) ox = 0;
    if (ox < 0 && IsRockCell(row, (px + ox - 28) / kMineCell)) ox = 0;
    if (oy >= 1 && IsRockCell((py - oy - 28) / kMineCell, column)) oy = 0;
    if (oy < 0 && IsRockCell((py - oy + 43) / kMineCell, column)) oy = 0;
    const int gx = (px + ox) % kMineCell;
    const int gy = (py - oy) % kMineCell;
    // The tests above look along the player's own row and column only. These also stop a sideways
    // step that ends near a cell's side, away from its middle height, when the neighbour one row
    // down is rock.
    const bool offMiddle = gy < 18 || gy > 46;
    if (ox < 0 && gx <= 17 && offMiddle && IsRockCell(row + 1, column - 1)) ox = 0;
    if (ox >= 1 && gx >= 47 && IsRockCell(row + 1, column + 1) && offMiddle) ox = 0;
    int rx = ox;
    // The border cells are floor, so the edge needs its own stop. At px 161 with ox -3, gx is 158
    // % 64 = 30, below 32, and the step is cancelled.
    if ((px <= 191 && ox < 0 && gx < 32) || (column >= width - 3 && ox >= 1 && gx >= 33)) rx = 0;
    int ry = oy;
    if ((py <= 191 && oy >= 1 && gy < 32) || (row >= height - 3 && oy <= -1 && gy >= 51)) ry = 0;
    return {static_cast<float>(rx), static_cast<float>(ry), 0};
}

// Tests the neighbour the player faces; an unlisted facing tests the cell underfoot. 191 is the
// last pixel of row or column 2, so from there nothing farther up or left can be dug.
bool MineMapManager::BCanDig(Vec3 position, EfaceType facing) const {
    const int px = static_cast<int>(position.x);
    const int py = std::abs(static_cast<int>(position.y));
    int row = py / kMineCell;
    int column = px / kMineCell;
    switch (facing) {
        case EfaceType_right:
            if (column >= width - 3) return false;
            ++column;
            break;
        case EfaceType_down:
            if (row >= height - 3) return false;
            ++row;
            break;
        case EfaceType_up:
            if (py <= 191) return false;
            --row;
            break;
        case EfaceType_left:
            if (px <= 191) return false;
            --column;
            break;
        default:
            break;
    }
    if (IsEntrance(row, column) || !mdata.Contains(row, column)) return false;
    return mdata(row, column) >= kMineRock;
}

bool MineMapManager::BCanDig(int row, int column, const JinglingMine* elf) const {
    if (row <= 1 || column <= 1 || row > height - 2 || column > width - 2) return false;
    if (IsEntrance(row, column) || !mdata.Contains(row, column) || mdata(row, column) <= 9) return false;
    // The column takes the hundreds here, the reverse of Code, to match DigPos: row 12, column 7
    // is 712. A cell claimed by another elf is refused, while the asking elf's own claim does not
    // count.
    const int code = row + column * 100;
    for (const auto& other : MineLogic::Instance().jinglingList) {
        if (other.get() != elf && other->DigPos == code) return false;
    }
    return true;
}

// Returns -1 outside the layer, and for row 0 and column 0 as well.
int MineMapManager::GetMapInfo(int row, int column) const {
    if (row < 1 || row > height - 1 || column < 1 || column > width - 1 || !mdata.Contains(row, column)) return -1;
    return mdata(row, column);
}

// Changes the value alone: the path node and the drawing stay as they were until UpdateTileState
// and InitSTile are called.
void MineMapManager::UpdateMapTile(int row, int column, int value) {
    if (mdata.Contains(row, column)) mdata(row, column) = value;
}

// The chosen start is also stored in HeroX and HeroY, so a later Save writes it.
Vec2 MineMapManager::GetHeroStarPos(int entryType) {
    if (entryType == 1) {
        HeroX = inpos.y;
        HeroY = inpos.x + 2;
    } else if (entryType == 2) {
        HeroX = outpos.y;
        HeroY = outpos.x;
    }
    return {static_cast<float>(HeroX), static_cast<float>(HeroY)};
}

// Finds the piece by the names InitShowMap and InitSTile gave, such as "4/4_7" for row 4, column
// 7. It is null where PieceFor drew nothing.
Ref<Node> MineMapManager::CellObject(int row, int column) const {
    if (!mapParent) return nullptr;
    const std::string name = std::to_string(row) + "_" + std::to_string(column);
    if (auto found = mapParent->Find(std::to_string(row) + "/" + name)) return found;
    return mapParent->Find(name);
}

void MineMapManager::AddDamage(Vec3 position, EfaceType facing, bool byElf) {
    int row = std::abs(static_cast<int>(position.y)) / kMineCell;
    int column = static_cast<int>(position.x) / kMineCell;
    switch (facing) {
        case EfaceType_right:
            ++column;
            break;
        case EfaceType_down:
            ++row;
            break;
        case EfaceType_up:
            --row;
            break;
        case EfaceType_left:
            --column;
            break;
        default:
            break;
    }
    if (!mdata.Contains(row, column) || mdata(row, column) <= 9) return;
    // The front of a rock is drawn on the piece one row up, so that one takes the crack. Without
    // it the hit is not counted.
    const Ref<Node> top = CellObject(row - 1, column);
    if (!top) {
        Log::Error("  not find x {} y {}", row, column);
        return;
    }
    int& hits = mDamagedata(row, column);
    ++hits;
    if (hits >= kHitsToBreak) {
        // The count goes back to 0 before the cell breaks, because the redraw in DamageMapPos
        // reads it through AddCrack and would put cracks on the new pieces.
        hits = 0;
        DamageMapPos(row, column, facing, byElf);
        return;
    }
    ShowCrack(*top, hits);
    // With floor below, the rock's own piece shows its front too and needs the same crack, as in
    // AddCrack.
    if (Floor(row + 1, column)) {
        if (const Ref<Node> own = CellObject(row, column)) ShowCrack(*own, hits);
    }
}

// The value is read before the cell is cleared, since it decides experience and loot; plain rock
// or an unknown id gives neither. Redrawing is left to the callers, after the grid has changed.
void MineMapManager::BreakCell(int row, int column, Vec3 attack) {
    const int value = mdata(row, column);
    if (value >= kMineOre && GetMineItem(value)) {
        FarmData::Instance().AddExp(1);
        MineLogic::Instance().CreateLootItem(value, CellCentre(row, column), attack);
    }
    ShowMineEff(row, column);
    mdata(row, column) = 0;
    UpdateTileState(row, column, true);
}

void MineMapManager::DamageMapPos(int row, int column, EfaceType facing, bool byElf) {
    const Vec3 attack = byElf ? CellCentre(row, column) : MineLogic::Instance().PlayerPosition();
    BreakCell(row, column, attack);
    const auto redraw = [this](std::initializer_list<std::pair<int, int>> cells) {
        for (const auto& [r, c] : cells) InitSTile(r, c, true);
    };
    // These four pieces are redrawn for any facing, and the switch adds more by the side the blow
    // came from. A piece reads up to two rows below itself, which is why row - 2 appears in the
    // lists.
    redraw({{row, column}, {row + 1, column}, {row - 1, column}, {row, column + 1}});
    switch (facing) {
        case EfaceType_right:
            redraw({{row - 1, column + 1}, {row - 2, column}});
            break;
        case EfaceType_down:
            redraw({{row - 1, column + 1}, {row - 1, column - 1}});
            break;
        case EfaceType_up:
            redraw({{row + 1, column - 1},
                    {row - 1, column + 1},
                    {row - 1, column - 1},
                    {row, column - 1},
                    {row - 2, column}});
            break;
        case EfaceType_left:
            redraw({{row - 1, column - 1}, {row, column - 1}, {row - 2, column}});
            break;
        default:
            break;
    }
}

// All nine cells are broken before anything is redrawn, so the new pieces are chosen from the
// final grid. The redraw covers rows row - 3 to row + 2 and columns column - 2 to column + 2, 30
// cells once each; InitSTile ignores those off the layer.
void MineMapManager::BombMapPos(int row, int column) {
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (IsEntrance(r, c) || !mdata.Contains(r, c) || mdata(r, c) < kMineRock) continue;
            const Vec3 centre = CellCentre(r, c);
            BreakCell(r, c, centre);
        }
    }
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) InitSTile(r, c, true);
    }
    for (const int r : {row - 2, row - 3, row + 2}) {
        for (int c = column - 2; c <= column + 2; ++c) InitSTile(r, c, true);
    }
    for (const int r : {row - 1, row, row + 1}) {
        InitSTile(r, column - 2, true);
        InitSTile(r, column + 2, true);
    }
}

// Compares squares, so no root is needed, and the limit itself counts as within: (0, 0) and (3, 4)
// with d 5 give 25 <= 25.
bool MineMapManager::BDistance(Vec2 a, Vec2 b, float d) {
    const Vec2 delta = a - b;
    return delta.x * delta.x + delta.y * delta.y <= d * d;
}

// Removes the drawing and the path grid but keeps mdata, so the layer can still be saved, or drawn
// again by LoadMapData.
void MineMapManager::ClearMap() {
    if (const Ref<Node> info = Scene::Find("MapRoot/map/info")) {
        const auto children = info->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it) (*it)->Destroy();
        }
    }
    effObjList.clear();
    aStarPath.reset();
}

// Load reads these values in the same order, width before height. Hits are not written, so
// half-dug rocks come back whole.
void MineMapManager::Save(BinaryWriter& writer) const {
    writer.WriteInt(HeroX);
    writer.WriteInt(HeroY);
    writer.WriteInt(baseRandom);
    writer.WriteInt(width);
    writer.WriteInt(height);
    writer.WriteInt(inpos.x);
    writer.WriteInt(inpos.y);
    writer.WriteInt(outpos.x);
    writer.WriteInt(outpos.y);
    for (const int cell : mdata) writer.WriteInt(cell);
}

// Stored values are checked before they are used: a bad file is a failed read, and the caller makes a new layer.
void MineMapManager::Load(BinaryReader& reader) {
    // Everything is read into locals and stored only at the end, so a throw on the way leaves the
    // present layer as it was.
    const int heroX = reader.ReadInt();
    const int heroY = reader.ReadInt();
    const int seed = reader.ReadInt();
    const int columns = reader.ReadInt();
    const int rows = reader.ReadInt();
    Pos entrance;
    entrance.x = reader.ReadInt();
    entrance.y = reader.ReadInt();
    Pos exit;
    exit.x = reader.ReadInt();
    exit.y = reader.ReadInt();
    if (rows < 1 || columns < 1) throw std::runtime_error("a mine layer needs at least one cell");
    // Tested before the grid is allocated, at four bytes a cell, so a huge size in the file cannot
    // ask for memory. The product is taken as long long because two large ints would overflow.
    if (static_cast<long long>(rows) * columns > static_cast<long long>(reader.Remaining() / 4))
        throw std::runtime_error("the mine layer's cells run past the end of the file");
    const auto inside = [rows, columns](int row, int column) {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    };
    // The hero's pair is stored column first, so it is turned round here, unlike the two Pos
    // values.
    if (!inside(heroY, heroX) || !inside(entrance.x, entrance.y) || !inside(exit.x, exit.y))
        throw std::runtime_error("a cell of the mine layer lies outside its grid");
    if (seed < 0) throw std::runtime_error("the mine layer's decoration number is negative");
    Array2D<int> cells(rows, columns, 0);
    for (int& cell : cells) cell = reader.ReadInt();
    HeroX = heroX;
    HeroY = heroY;
    baseRandom = seed;
    width = columns;
    height = rows;
    inpos = entrance;
    outpos = exit;
    mdata = std::move(cells);
    // The hits get the same size as mdata, so a cell inside one grid is inside the other.
    mDamagedata = Array2D<int>(rows, columns, 0);
}

}  // namespace foothill
