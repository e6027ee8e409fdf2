/*
 * Keeps a room as three grids of one size and answers from them where things fit and where the
 * avatar may stand. InitMapData has to size the grids before the updates and queries mean
 * anything. Furniture and carpets are marked in separate grids and do not block each other, and
 * walking depends on mdata alone, so covering a tile does not by itself stop the avatar.
 */
#include "world/house/house_map_manager.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace foothill {

namespace {

constexpr int kTile = 64;
constexpr float kBorder = 4;

}  // namespace

void HouseMapManager::InitMapData(int w, int h) {
    mdata = Array2D<int>(w, h, 1);
    build_data = Array2D<int>(w, h);
    build_data_ditan = Array2D<int>(w, h);
    // The names run crosswise: a room of 10 columns and 8 rows has height 10 and width 8, and Fits
    // is given them in that order.
    height = w;
    width = h;
}

void HouseMapManager::UpdateBuildData(int x, int y, int v, int w, int h) {
    if (!build_data.Contains(x, y)) return;
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            if (!build_data.Contains(x + i, y + j)) {
                Log::Error(fmt::format("UpdateBuildData out of the room x={} y={}", x + i, y + j));
                return;
            }
            build_data(x + i, y + j) = v;
        }
    }
}

void HouseMapManager::UpdateBuildData_ditan(int x, int y, int v, int w, int h) {
    if (!build_data_ditan.Contains(x, y)) {
        Log::Info(fmt::format("{}UpdateBuildData width={} y  {}   {}", x, width, y, height));
        return;
    }
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            if (build_data_ditan.Contains(x + i, y + j)) build_data_ditan(x + i, y + j) = v;
        }
    }
}

// A tile is taken only when its value is above 0.
bool HouseMapManager::Fits(const Array2D<int>& grid, int x, int y, int w, int h, int columns, int rows) {
    if (x + w > columns || y + h > rows) return false;
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            if (!grid.Contains(x + i, y + j) || grid(x + i, y + j) > 0) return false;
        }
    }
    return true;
}

bool HouseMapManager::BCanAdd(int x, int y, int w, int h) const {
    return Fits(build_data, x, y, w, h, height, width);
}

bool HouseMapManager::BCanAdd_ditan(int x, int y, int w, int h) const {
    return Fits(build_data_ditan, x, y, w, h, height, width);
}

void HouseMapManager::UpdateTileState(int x, int y, int v) {
    if (mdata.Contains(x, y)) mdata(x, y) = v;
}

void HouseMapManager::UpdateMapTile(int x, int y, int v) {
    UpdateTileState(x, y, v);
}

int HouseMapManager::GetMapInfo(int x, int y) const {
    return mdata.Contains(x, y) ? mdata(x, y) : -1;
}

bool HouseMapManager::BCouldReach(Vec3 p) const {
    // Room pixels run down into negative y: (100, -130) is column 1, row 2. The border test also
    // stops x = -10 from being truncated to column 0.
    if (p.x <= kBorder || p.y >= -kBorder) return false;
    const int column = static_cast<int>(p.x) / kTile;
    const int row = std::abs(static_cast<int>(p.y) / kTile);
    return GetMapInfo(column, row) > 0;
}

}  // namespace foothill
