// The town's farm animals as the town file keeps them: their produce and its countdown, on their tile.
#pragma once

#include "world/objects/map_item_base.h"

namespace foothill {

// Animals placed from the shop all share this instance id.
inline constexpr int kAnimalUid = 99;
inline constexpr int kSlimeId = 140;

class Animals : public MapItemBase {
public:
    Animals(int id, int uid);

    void LoadAndInstance() override;
    bool BDoing() override { return bLoop; }

    float currentLootCD = 0;
    int LootID = 0;
    // The produce is waiting to be collected.
    bool bLoop = false;

private:
    void Instance() { BaseInstance(); }
};

class Animals_shilaimu : public Animals {
public:
    Animals_shilaimu(int id, int uid) : Animals(id, uid) {}
};

}  // namespace foothill
