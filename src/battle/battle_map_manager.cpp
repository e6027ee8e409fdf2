/*
 * Reads a comma-separated map text into a grid of integers, clones the tiles with their edges and
 * decoration, and keeps the grid that path finding walks on. LoadMapData only returns its grid;
 * the other methods work on map_data, width and height, which must be filled and agree before
 * tiles or InitAstar are asked for. Ground and walkability are separate: map_data says what a cell
 * is, aStarPath whether it can be entered now. Cells are indexed by row then column, while the
 * path finder takes column then row, so the argument order changes between methods.
 */
#include "battle/battle_map_manager.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/battle_funcion.h"
#include "engine/assets/assets.h"
#include "engine/base/binary.h"
#include "engine/base/fresh_start.h"
#include "engine/base/log.h"
#include "units/a_star_utils.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

// At most this many line feeds are dropped from the end of a map text; a fifth would remain and
// add a row of zeros.
constexpr int kTrailingFeeds = 4;
// One over kTileSize, 1 / 64, so pixel 224 gives 3.5 and truncates to cell 3.
constexpr float kCellPerPixel = 0.015625f;

std::string Trimmed(const std::string& field) {
    constexpr char kSpace[] = " \t\r\n\v\f";
    const auto first = field.find_first_not_of(kSpace);
    if (first == std::string::npos) return "";
    return field.substr(first, field.find_last_not_of(kSpace) - first + 1);
}

// Empty fields are kept, so "1,,2" gives three parts and an empty text gives one empty part. The
// result therefore has a first element at all times, which LoadMapData relies on.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// One field into a cell: 0 for "0", an empty field or one that is not a number, each of the last two logged.
int ReadCell(const std::string& raw, int i) {
    const std::string field = Trimmed(raw);
    if (field.empty()) {
        Log::Error("mapstrdata [i]= null  {} i={}", raw, i);
        return 0;
    }
    // A written plus sign is a number's too.
    const char* first = field.data() + (field.size() > 1 && field[0] == '+' && field[1] != '-' ? 1 : 0);
    int value = 0;
    // from_chars accepts neither leading blanks nor a plus sign, hence the trimming and the skip
    // above. The end must also be reached, so "12a" is refused rather than read as 12.
    const auto [end, error] = std::from_chars(first, field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        Log::Error("mapstrdata [i]={} i={}", raw, i);
        Log::Error(error == std::errc::result_out_of_range ? "the number is out of range"
                                                           : "the field is not a number");
        return 0;
    }
    return value;
}

}  // namespace

// The path finders share their flags, which the next grid built makes its own, so none is kept from a run before.
BattleMapManager::BattleMapManager() {
    AtEveryFreshStart([this] { aStarPath.reset(); });
}

// A name without a text gives an empty grid, logged.
MapGrid BattleMapManager::LoadMapData() {
    const std::string path = "Map/" + mapStr;
    Log::Error(path);
    if (!Assets::Exists(path)) {
        Log::Error("no map text {}", path);
        return {};
    }
    const auto asset = Assets::Load<TextAsset>(path);
    if (!asset) return {};
    std::string text = asset->bytes;
    for (int i = 0; i < kTrailingFeeds && !text.empty() && text.back() == '\n'; ++i) text.pop_back();
    const std::vector<std::string> lines = Split(text, '\n');
    const int rows = static_cast<int>(lines.size());
    // The first line sets the column count for the whole map. Rows are then flattened into one
    // list, so each line needs the same number of fields or the cells after it shift.
    const int columns = static_cast<int>(Split(lines.front(), ',').size());
    std::string flat = text;
    std::ranges::replace(flat, '\n', ',');
    const std::vector<std::string> fields = Split(flat, ',');
    MapGrid grid(rows, std::vector<int>(columns, 0));
    // Surplus fields are ignored and missing ones leave their cells 0. With 3 columns, field 7
    // lands in row 2, column 1.
    const int cells = std::min(rows * columns, static_cast<int>(fields.size()));
    for (int i = 0; i < cells; ++i) grid[i / columns][i % columns] = ReadCell(fields[i], i);
    return grid;
}

// MapResT is used unchecked here; InitMapTile tests it before any piece is made. The position is
// relative to the tile.
Node& BattleMapManager::Piece(const char* name, Node& tile, Vec2 at) const {
    Node& piece = MapResT->Child(name).Clone(tile);
    piece.SetPosition(at);
    piece.SetScale(1);
    return piece;
}

// A neighbour outside the grid counts as void.
void BattleMapManager::AddEdges(Node& tile, int x, int y) const {
    const bool leftVoid = GetMapDataInfo(x, y - 1) == 0;
    const bool rightVoid = GetMapDataInfo(x, y + 1) == 0;
    // The suffix names the sides that are void. A tile with ground on its left and void above and
    // to its right gets "upright" above it and "right" beside it.
    const auto side = [&](const char* both, const char* right, const char* left, const char* none) {
        if (!leftVoid && !rightVoid) return both;
        if (!leftVoid) return right;
        if (!rightVoid) return left;
        return none;
    };
    const float tileSize = static_cast<float>(kTileSize);
    if (GetMapDataInfo(x - 1, y) == 0) Piece(side("up", "upright", "upleft", "uplr"), tile, Vec2(0, tileSize));
    if (GetMapDataInfo(x + 1, y) == 0) Piece(side("down", "downright", "downleft", "downlr"), tile, Vec2(0, -tileSize));
    if (rightVoid) Piece("right", tile, Vec2(tileSize, 0));
    if (leftVoid) Piece("left", tile, Vec2(-tileSize, 0));
}

// A plain tile takes one number from seedRandom and a decorated one takes two, so the order in
// which tiles are built decides which are decorated and how.
void BattleMapManager::Decorate(Node& tile) {
    if (static_cast<int>(seedRandom.rand(1, 100)) > kDecorationChance) return;
    Node& decoration = Piece("zs", tile, Vec2(0));
    const int pick = static_cast<int>(seedRandom.rand(1, kDecorationCount));
    if (const Ref<Sprite> sprite = decoration.TryGet<Sprite>())
        sprite->SetSprite("aa" + std::to_string(MapShowType) + "_" + std::to_string(pick));
    decoration.Show();
}

// Here x is the row and y the column. Cells of 0 or below get no tile.
void BattleMapManager::InitMapTile(int x, int y) {
    if (GetMapDataInfo(x, y) <= 0 || !MapResT || !parent) return;
    Node& tile = MapResT->Child("1").Clone(parent);
    AddEdges(tile, x, y);
    tile.SetScale(1);
    tile.SetName(std::to_string(x) + "_" + std::to_string(y));
    // Tiles are placed by their centre, with rows running downwards: row 2, column 3 stands at
    // (224, -160).
    tile.SetPosition(
        Vec2(static_cast<float>(y * kTileSize + kTileSize / 2), static_cast<float>(-(x * kTileSize) - kTileSize / 2)));
    Decorate(tile);
}

// Flattens the cells row by row, so a cell's index is row * width + column. Calling it again
// discards what SetPass had opened or closed.
void BattleMapManager::InitAstar() {
    aStarPath = std::make_unique<AStarPath>();
    std::vector<bool> pass;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) pass.push_back(map_data[row][column] > 0);
    }
    aStarPath->Init(pass, width, height);
    AStarUtils::PathThinkMax = kSearchCap;
}

// Both points are cells with x as column and y as row, and fractions are cut off. There is no
// route before InitAstar has run.
std::optional<AStarRoute> BattleMapManager::FindPath(Vec2 start, Vec2 end) {
    if (!aStarPath) return std::nullopt;
    return aStarPath->FindPath(static_cast<int>(start.x), static_cast<int>(start.y), static_cast<int>(end.x),
                               static_cast<int>(end.y));
}

// Takes pixels. The map extends towards negative y, hence the absolute value: (224, -160) asks for
// column 3, row 2.
bool BattleMapManager::BCouldReach(Vec2 position) const {
    return BCouldReach(static_cast<int>(position.x * kCellPerPixel),
                       std::abs(static_cast<int>(position.y * kCellPerPixel)));
}

// Here x is the column and y the row, the reverse of GetMapDataInfo. The answer comes from the
// path grid, so ground blocked by a box is refused.
bool BattleMapManager::BCouldReach(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || !aStarPath) return false;
    return aStarPath->bPass(x, y);
}

// Changes the path grid and leaves map_data alone, so a blocked cell is still ground. Void cells
// are refused, and UpdateNode takes the column first.
void BattleMapManager::SetPass(int row, int column, bool state) {
    if (!Inside(row, column) || map_data[row][column] == 0 || !aStarPath) return;
    aStarPath->UpdateNode(state, column, row);
}

// Every form ignores a cell outside the grid.
void BattleMapManager::UpdateTileState(Pos pos, bool state) {
    SetPass(pos.y, pos.x, state);
}

// This form and the one with two integers read x as the row, whereas Pos holds the column in x:
// Pos(3, 2) and Vec2(2, 3) name the same cell.
void BattleMapManager::UpdateTileState(Vec2 pos, bool state) {
    SetPass(static_cast<int>(pos.x), static_cast<int>(pos.y), state);
}

void BattleMapManager::UpdateTileState(int x, int y, bool state) {
    SetPass(x, y, state);
}

// Void stays void. The path grid is not touched, so a change that affects walking also needs
// UpdateTileState or a new InitAstar.
void BattleMapManager::UpdateMapData(int x, int y, int info) {
    if (!Inside(x, y) || map_data[x][y] == 0) return;
    map_data[x][y] = info;
}

int BattleMapManager::GetMapDataInfo(int x, int y) const {
    return Inside(x, y) ? map_data[x][y] : 0;
}

// An empty list gives 0, which looks the same as a stored 0.
int BattleMapManager::GetRandomPos() const {
    if (normalPosList.empty()) return 0;
    return normalPosList[BattleFuncion::GetRandom(0, static_cast<int>(normalPosList.size()) - 1)];
}

// Row in x, column in y, giving the cell's corner rather than its centre. The step is
// MapTiledWidth, not kTileSize: at 128, (2, 3) gives (384, -256).
Vec2 BattleMapManager::GetTiledPos(Vec2 pos) {
    const float size = static_cast<float>(MapTiledWidth);
    return Vec2(pos.y * size, -(pos.x * size));
}

Vec2 BattleMapManager::GetTiledPos(int x, int y) {
    return Vec2(static_cast<float>(y * MapTiledWidth), static_cast<float>(-(x * MapTiledWidth)));
}

// The cell is packed as row * 100 + column, so columns must stay below 100. At a width of 128, 203
// gives (384, -256).
Vec2 BattleMapManager::GetTiledPos(int pos) {
    return Vec2(static_cast<float>(MapTiledWidth * (pos % 100)), static_cast<float>(MapTiledWidth * (-pos / 100)));
}

// Undoes GetTiledPos for any point in a cell: at 128, (400, -300) gives row 2, column 3.
Vec2 BattleMapManager::GetTiledByPos(Vec2 position) {
    const float size = static_cast<float>(MapTiledWidth);
    return Vec2(static_cast<float>(static_cast<int>(-position.y / size)),
                static_cast<float>(static_cast<int>(position.x / size)));
}

// Load reads these seven integers back in this order, so a change here must be made there too.
void BattleMapManager::Save(BinaryWriter& writer, Vec2 playerTile) const {
    for (const int field : {mid, randommapID, static_cast<int>(playerTile.x), static_cast<int>(playerTile.y),
                            baseRandom, OutPos.x, OutPos.y})
        writer.WriteInt(field);
}

void BattleMapManager::Load(BinaryReader& reader) {
    mid = reader.ReadInt();
    randommapID = reader.ReadInt();
    // Each pair is read into locals first, because the order in which constructor arguments are
    // evaluated is not fixed and the two reads could swap.
    const int column = reader.ReadInt();
    const int row = reader.ReadInt();
    HeroPos = Vec2(static_cast<float>(column), static_cast<float>(row));
    baseRandom = reader.ReadInt();
    const int outX = reader.ReadInt();
    const int outY = reader.ReadInt();
    OutPos = Pos(outX, outY);
}

}  // namespace foothill
