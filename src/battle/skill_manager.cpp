/*
 * Turns skill ids into a unit's usable skills and finds them again for casting. AddSKill makes an
 * object for an active row and appends it to SkillList, while a passive row takes effect at once
 * as buffs and attribute changes and leaves nothing in the list. The order of adding matters: the
 * first active skill becomes the normal attack.
 */
#include "battle/skill_manager.h"

#include <algorithm>

#include "battle/b_unitbase.h"
#include "battle/skill_specials.h"
#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "engine/base/log.h"

namespace foothill {

namespace {

constexpr int kActive = 0;
constexpr int kActiveOfItsOwn = 1;
constexpr int kPassive = 2;
constexpr EBuffType kNoSkillStates[] = {BuffType_bingdong, BuffType_xuanyun, BuffType_bianyang, BuffType_chanrao};

// Only the cast type with its own sequence looks for a special class; an id it does not know falls
// back to SkillBase. A shared_ptr must own the skill, since its damage code calls
// shared_from_this.
SkillPtr MakeSkill(int id, const UnitPtr& unit, int lv, int castType) {
    if (castType == kActiveOfItsOwn) {
        if (id == Skill_118::kId) return std::make_shared<Skill_118>(id, unit, lv);
        if (id == Skill_huoyu::kId) return std::make_shared<Skill_huoyu>(id, unit, lv);
        if (id == Skill_toudan_127::kId) return std::make_shared<Skill_toudan_127>(id, unit, lv);
    }
    return std::make_shared<SkillBase>(id, unit, lv);
}

}  // namespace

void SkillManager::AddSKill(int id, int level) {
    // Passed over silently, while an id without a row is logged.
    if (id == 0) return;
    const Row<SkillConfig> row = DataManager::Instance().GetSkillConfig(id);
    if (!row) {
        Log::Error("addskil config null id={}", id);
        return;
    }
    // With a maxlevel of 5, level 0 becomes 1 and level 9 becomes 5.
    const int lv = std::min(row->maxlevel, std::max(level, 1));
    switch (row->cast_type) {
        case kActive:
        case kActiveOfItsOwn:
            SkillList.push_back(MakeSkill(id, player.Self(), lv, row->cast_type));
            break;
        case kPassive:
            AddPassive(*row, lv);
            break;
        default:
            break;
    }
}

void SkillManager::AddPassive(const SkillConfig& row, int lv) {
    // The other lists of the row are read at the same index, so they have to be at least as long
    // as skill_type.
    for (int i = 0; i < static_cast<int>(row.skill_type.size()); ++i) {
        const ESkillType kind = row.skill_type[i];
        if (kind == ESkillType_Null) continue;
        if (kind == ESkillType_adbuff) {
            // A passive buff may only go to the unit itself; another target type is logged and
            // skipped.
            if (row.skill_target_list[i] == ETarget_self) {
                player.buffManager->AddBuff(row.skill_value2[i], player.Self(), lv, true);
            } else {
                Log::Error("skilid={}logerr not Skill_target_list[i]={}", row.id,
                           static_cast<int>(row.skill_target_list[i]));
            }
        } else if (kind == ESkillType_att) {
            // A value of 10 with 2 per level gives 16 at level 3. Heroes get no change here.
            if (!player.BHero) player.ChangAtt(row.skill_value2[i], row.skill_value1[i] + lv * row.skill_leveladd[i]);
        } else {
            Log::Error("logerr not Skill_type[i]={}", static_cast<int>(kind));
        }
    }
}

SkillPtr SkillManager::GetSkill() const {
    // Throws instead of returning null, unlike the lookup by id, whose result the caller has to
    // check.
    if (SkillList.empty()) throw std::out_of_range("a unit without skills has no normal attack");
    return SkillList.front();
}

SkillPtr SkillManager::GetSkill(int skillid) const {
    for (const SkillPtr& skill : SkillList) {
        if (skill->SkillID == skillid) return skill;
    }
    Log::Error("getskill null playerid={}   skilid={}", player.ID, skillid);
    return nullptr;
}

bool SkillManager::BCouldUseSkill() const {
    // One of these states is enough to block casting.
    return std::ranges::none_of(kNoSkillStates,
                                [this](EBuffType kind) { return player.buffManager->BHaveBuffType(kind); });
}

}  // namespace foothill
