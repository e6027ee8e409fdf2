/*
 * Turns comma-separated text templates into tile grids and keeps the state of single map pieces
 * built on them. A piece asks LoadMapLogic for its grid on first use and holds on to it, and the
 * list and count of its marked cells are worked out from that grid. The creation cooldown runs on
 * a clock in whole seconds since 2010, and a piece's record holds its ids and that time but not
 * its tiles.
 */
#include "world/town/tile_map_info.h"

#include <charconv>
#include <string>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace foothill {

namespace {

constexpr std::int64_t kEpoch2010 = 1'262'304'000;
constexpr int kTrailingFeeds = 4;
constexpr int kTopRows = 6;
constexpr int kColumns = 7;

// Empty parts are kept, so "a,,b" gives three, and even an empty text gives one part. ParseMapData
// relies on that when it takes the first line. The parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view cell) {
    const auto first = cell.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return cell.substr(first, cell.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Counting from 2010 instead of 1970 keeps the value within a 32-bit int until 2078.
int SecondsSince2010() {
    return static_cast<int>(Engine::Current().GetPlatform().UnixMilliseconds() / 1000 - kEpoch2010);
}

const Array2D<int>& TileMapInfo::GetTileData() {
    // The flag, not the grid's size, marks the read as done, so a missing template is looked up
    // only once. ID must be set before the first call.
    if (!tileDataRead) {
        tileData = LoadMapLogic::Instance().LoadMap(ID);
        tileDataRead = true;
    }
    return tileData;
}

void TileMapInfo::ResetCreateTime() {
    LastCreateTime = SecondsSince2010();
}

// A clock set back by more than the cooldown gives no wait either.
int TileMapInfo::GetCreateCD() const {
    // A piece created at 1000 has 90 seconds left at 1030 and none at 1120. With the clock back at
    // 870 the sum is 250, above 240, and the wait is dropped.
    const int left = LastCreateTime - SecondsSince2010() + kCreateCooldown;
    if (left < 0 || left > 2 * kCreateCooldown) return 0;
    return left;
}

// A grid too small for the rule gives an empty list.
std::vector<int> TileMapInfo::Get1List() {
    const Array2D<int>& tiles = GetTileData();
    std::vector<int> found;
    // The loop looks six rows below each of the top six, so it needs 12 rows and 7 columns.
    if (tiles.Rows() < 2 * kTopRows || tiles.Columns() < kColumns) {
        Log::Error(fmt::format("Get1List: map {} is {} x {}", ID, tiles.Rows(), tiles.Columns()));
        return found;
    }
    for (int i = 0; i < kTopRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            // A 1 at row 2, column 3 over a 0 at row 8, column 3 is listed as 23. Columns stay
            // below 10, so the two digits cannot run together.
            if (tiles(i, j) == 1 && tiles(i + kTopRows, j) == 0) found.push_back(i * 10 + j);
        }
    }
    return found;
}

int TileMapInfo::Get1Count() {
    // Only a count above zero is remembered; a count of zero is worked out again at each call.
    if (iCount > 0) return iCount;
    iCount = SizeOf(Get1List());
    return iCount;
}

void TileMapInfo::Save(BinaryWriter& writer) const {
    writer.WriteInt(ID);
    writer.WriteInt(UID);
    writer.WriteInt(LastCreateTime);
}

// Reads in the order Save writes; the two must change together.
void TileMapInfo::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    UID = reader.ReadInt();
    LastCreateTime = reader.ReadInt();
}

Array2D<int> LoadMapLogic::LoadMapData(int tileid) {
    const std::string path = "mapdata/" + std::to_string(tileid);
    if (!Assets::Exists(path)) {
        Log::Error("LoadMapData: no template " + path);
        return {};
    }
    const auto text = Assets::Load<TextAsset>(path);
    if (!text) return {};
    return ParseMapData(text->bytes);
}

Array2D<int> LoadMapLogic::ParseMapData(std::string_view text) {
    // Each line feed left at the end would count as one more row of the grid.
    for (int i = 0; i < kTrailingFeeds && !text.empty() && text.back() == '\n'; ++i) text.remove_suffix(1);
    const auto lines = Split(text, '\n');
    const int rows = SizeOf(lines);
    const int columns = SizeOf(Split(lines.front(), ','));
    Array2D<int> grid(rows, columns);
    std::string joined(text);
    // Rows are joined into one run of cells and placed by position: with 7 columns, cell 16 lands
    // in row 2, column 2. Every line therefore has to hold as many cells as the first, which sets
    // the width.
    for (char& c : joined) c = c == '\n' ? ',' : c;
    const auto cells = Split(joined, ',');
    for (int k = 0; k < rows * columns && k < SizeOf(cells); ++k) {
        const std::string_view raw = cells[static_cast<std::size_t>(k)];
        const std::string_view cell = Trimmed(raw);
        if (cell.empty()) {
            Log::Error(fmt::format("mapstrdata [i]= null  {} i={}", raw, k));
            continue;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without
        // the check that the whole cell was read.
        if (error != std::errc() || end != cell.data() + cell.size()) {
            Log::Error(fmt::format("mapstrdata [i]={} i={}", raw, k));
            Log::Error(fmt::format("not a number: {}", cell));
            continue;
        }
        grid(k / columns, k % columns) = value;
    }
    return grid;
}

}  // namespace foothill
