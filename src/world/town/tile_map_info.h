// Map pieces built from tile templates, the text assets "mapdata/<id>", and the reader of those templates.
#pragma once

#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/base/binary.h"
#include "engine/base/checked.h"

namespace foothill {

class TileMapInfo {
public:
    static constexpr int kCreateCooldown = 120;

    TileMapInfo() = default;
    TileMapInfo(int id, int uid) : UID(uid), ID(id) {}

    const Array2D<int>& GetTileData();
    void ResetCreateTime();
    int GetCreateCD() const;
    // The cells of the top six rows that hold 1 above a 0 six rows lower, as row x 10 + column.
    std::vector<int> Get1List();
    int Get1Count();
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int UID = 0;
    int ID = 0;
    Array2D<int> tileData;
    bool tileDataRead = false;
    int LastCreateTime = 0;
    int iCount = 0;
};

class LoadMapLogic : public Singleton<LoadMapLogic> {
public:
    Array2D<int> LoadMap(int mapid) { return LoadMapData(mapid); }
    // A missing template gives an empty grid.
    Array2D<int> LoadMapData(int tileid);
    // Reads the comma-separated rows of a template; bad cells are logged and read as 0.
    static Array2D<int> ParseMapData(std::string_view text);

private:
    friend class Singleton<LoadMapLogic>;
    LoadMapLogic() = default;
};

// Whole seconds since 2010-01-01 00:00 UTC.
int SecondsSince2010();

}  // namespace foothill
