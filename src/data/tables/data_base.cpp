#include "data/tables/data_base.h"

namespace foothill {
namespace {

// The y list is walked over the length of the x list, so a shorter one throws.
void SumSteps(List<int>& x, List<int>& y) {
    int sumX = 0;
    int sumY = 0;
    for (int frame = 0; frame < x.Count(); ++frame) {
        x[frame] = sumX += x[frame];
        y[frame] = sumY += y[frame];
    }
}

}  // namespace

void WeaponActionDataBase::ParseData(AssetBytes bytes) {
    DataBase::ParseData(bytes);
    for (WeaponActionConfig& row : ParsedRows()) {
        RequireField(row, row.run_offx);
        SumSteps(row.run_offx, row.run_offy);
        RequireField(row, row.idle_offx);
        SumSteps(row.idle_offx, row.idle_offy);
    }
}

Row<SkillBaseConfig> SkillBaseDataBase::GetData(int nID) const {
    if (!m_Data || !m_Data->skillBaseConfigMap.contains(nID)) return Row<SkillBaseConfig>::Missing(nID);
    return m_Data->skillBaseConfigMap.at(nID);
}

}  // namespace foothill
