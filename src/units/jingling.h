// The town's elves and drones as the town file keeps them: what they carry, on their tile.
#pragma once

#include <memory>
#include <vector>

#include "world/objects/map_item_base.h"

namespace foothill {

class Jingling : public MapItemBase {
public:
    Jingling(int id, int uid);

    void LoadAndInstance() override;

    // Seconds of hurrying left after a tap.
    float FastTime = 0;
    int DoingLootNum = 0;
    std::vector<int> DoingLootIDList;  // items being carried to a chest

private:
    void Instance() { BaseInstance(); }
};

class Wurenji : public Jingling {
public:
    Wurenji(int id, int uid) : Jingling(id, uid) {}
};

}  // namespace foothill
