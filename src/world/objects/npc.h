// The figures that stand beside some buildings, and the invisible action spots where something happens on a tile.
#pragma once

#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class Npc : public MapItemBase {
public:
    Npc(int id, int uid);

    void LoadAndInstance() override;
    void ReInitPos(Vec2 tile) override;
    void SetZ() override;
    void OnDie() override;
    void ShowDoingEffect() override;
    void DoingEnd() override;

    Row<NpcConfig> npcConfig;

private:
    void Instance();
};

class NpcEx : public MapItemBase {
public:
    NpcEx(int id, int uid);

    void LoadAndInstance() override;
    void UpdatePos() override;
    void OnDie() override;

private:
    void Instance();
};

}  // namespace foothill
