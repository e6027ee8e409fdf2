#include "units/jingling.h"

#include "data/data_manager.h"

namespace foothill {

Jingling::Jingling(int id, int uid) : MapItemBase(id, uid, EMapItem_jingling) {
    const auto row = DataManager::Instance().GetBuildConfig(id);
    if (row) modelstr = row->model;
}

void Jingling::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&Jingling::Instance));
}

}  // namespace foothill
