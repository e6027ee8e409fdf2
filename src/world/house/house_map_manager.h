// The ground of a house's room: where the avatar may walk and which tiles furniture and carpets cover.
#pragma once

#include "core/singleton.h"
#include "engine/base/checked.h"
#include "engine/base/math.h"

namespace foothill {

// Every grid is indexed [column, row], unlike the town's.
class HouseMapManager : public Singleton<HouseMapManager> {
public:
    void InitMapData(int w, int h);

    // A footprint whose origin lies outside the room changes nothing; one that reaches past the edge stops there.
    void UpdateBuildData(int x, int y, int v, int w, int h);
    void UpdateBuildData_ditan(int x, int y, int v, int w, int h);
    // Whether a footprint of w columns and h rows fits at (x, y) on free tiles.
    bool BCanAdd(int x, int y, int w, int h) const;
    bool BCanAdd_ditan(int x, int y, int w, int h) const;

    void UpdateTileState(int x, int y, int v);
    void UpdateMapTile(int x, int y, int v);
    // -1 outside the room.
    int GetMapInfo(int x, int y) const;
    // Whether the avatar may stand at a pixel position of the room.
    bool BCouldReach(Vec3 p) const;

    Array2D<int> mdata{1, 1, 1};
    Array2D<int> build_data;
    Array2D<int> build_data_ditan;
    int height = 0;  // columns
    int width = 0;   // rows

private:
    friend class Singleton<HouseMapManager>;
    HouseMapManager() = default;

    static bool Fits(const Array2D<int>& grid, int x, int y, int w, int h, int columns, int rows);
};

}  // namespace foothill
