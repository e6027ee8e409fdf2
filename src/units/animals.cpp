#include "units/animals.h"

#include "data/data_manager.h"

namespace foothill {

Animals::Animals(int id, int uid) : MapItemBase(id, uid, EMapItem_Animals) {
    const auto row = DataManager::Instance().GetCropsConfig(id);
    if (row) modelstr = row->model;
}

void Animals::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&Animals::Instance));
}

}  // namespace foothill
