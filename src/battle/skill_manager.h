// A unit's skills, in the order it got them; passive rows become attributes and buffs as they are added.
#pragma once

#include <vector>

#include "battle/battle_types.h"
#include "data/tables/row.h"

namespace foothill {

class SkillManager {
public:
    explicit SkillManager(BUnitbase& unit) : player(unit) {}

    void AddSKill(int id, int level);
    SkillPtr GetNormalSkill() const { return GetSkill(); }
    SkillPtr GetSkill() const;
    SkillPtr GetSkill(int skillid) const;
    void CleanSkill() { SkillList.clear(); }
    bool BCouldUseSkill() const;

    BUnitbase& player;
    std::vector<SkillPtr> SkillList;

private:
    void AddPassive(const SkillConfig& row, int lv);
};

}  // namespace foothill
