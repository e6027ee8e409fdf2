#include "world/objects/map_item_show.h"

#include "data/data_manager.h"
#include "widgets/panel.h"

namespace foothill {

namespace {

constexpr int kShowDepthLift = 6;

}  // namespace

MapItemShow::MapItemShow(int id, int uid)
    : MapItemBase(id, uid, EMapItem_show), npcConfig(DataManager::Instance().GetNpcConfig(id)) {
    if (npcConfig) modelstr = npcConfig->model;
    BSetZ = npcConfig && npcConfig->bz == 1;
}

void MapItemShow::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&MapItemShow::Instance));
}

void MapItemShow::Instance() {
    BaseInstance();
    RootTrans->SetName("show_" + std::to_string(ID));
}

// Only a decoration whose row asks for it is sorted by its height on the map, a little in front of what stands there.
void MapItemShow::SetZ() {
    if (!BSetZ || !modelTrans) return;
    if (const auto panel = modelTrans->TryGet<Panel>()) panel->SetDepth(MapDepth(Position().y) + kShowDepthLift);
}

void MapItemShow::OnDie() {
    ReleaseResource();
}

}  // namespace foothill
