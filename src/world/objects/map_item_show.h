// A still decoration from the NPC table, placed by the maps other than the town.
#pragma once

#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class MapItemShow : public MapItemBase {
public:
    MapItemShow(int id, int uid);

    void LoadAndInstance() override;
    void SetZ() override;
    void OnDie() override;

    Row<NpcConfig> npcConfig;

private:
    void Instance();
};

}  // namespace foothill
