// Small records that pair an id with a number.
#pragma once

#include "engine/base/binary.h"

namespace foothill {

// How often a person was talked to.
struct NpcData {
    NpcData() = default;
    explicit NpcData(int id) : ID(id) {}

    void init() {}
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int ID = 0;
    int TalkNum = 0;
};

// Items in a building's box.
struct BoxItem {
    int ID = 0;
    int Num = 0;
};

// The deepest layer reached in a mine.
struct MineLayerData {
    int UID = 0;
    int MaxLayer = 0;
};

struct CropsData {
    int ID = 0;
    int Num = 0;
};

}  // namespace foothill
