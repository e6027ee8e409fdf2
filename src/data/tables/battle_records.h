// Records of skills and buffs.
#pragma once

#include "data/battle_enums.h"
#include "data/enums.h"
#include "data/tables/record.h"

namespace foothill {

// A battle skill and its effects.
struct SkillConfig : Record<"SkillConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(3, std::string, name);
    FIELD(4, std::string, describe);
    FIELD(5, std::string, icon);
    FIELD(6, int, cast_type);  // 0 and 1 are active, 2 is passive
    FIELD(7, ETargetType, cast_target_type);
    FIELD(8, List<ESkillType>, skill_type);  // entry i of this and the next six lists describes effect i
    FIELD(9, List<ETargetType>, skill_target_list);
    FIELD(10, List<int>, skill_value1);  // percent of attack, unit id or amount
    FIELD(11, List<int>, skill_value2);  // buff id, unit count or attribute
    FIELD(12, List<int>, skill_value3);
    FIELD(13, List<int>, skill_leveladd);    // added to skill_value1 per level
    FIELD(15, List<int>, skill_target_pct);  // chance that a buff lands
    FIELD(17, int, describelid);
    FIELD(18, int, anitype);
    FIELD(20, std::string, skill_hit_effect);
    FIELD(21, int, skill_hit_pos_type);
    FIELD(22, int, maxlevel);
    FIELD(23, int, damagetimes);
    FIELD(24, int, effecttype);
    FIELD(29, std::string, skill_effect);
    FIELD(30, std::string, skill_sound);
    FIELD(31, int, bnormal);  // 1 is a unit's normal attack
    FIELD(32, int, play_position_type);
    FIELD(33, int, sound_type);
    FIELD(34, int, eff_playtype);
    FIELD(35, std::string, effect_jian);
    FIELD(36, int, skilltype);
    FIELD(37, int, nameid);
};
using SkillConfigTable = ConfigTable<SkillConfig>;

// A skill as its description shows it.
struct BattleSkillConfig : Record<"BattleSkillConfig"> {
    FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, desc);
    FIELD(4, std::string, icon);
    FIELD(5, int, type);
    FIELD(6, int, quality);
    FIELD(7, List<EAttID>, att_type);
    FIELD(8, List<int>, att_value);
    FIELD(9, int, pct);
    FIELD(10, int, maxnum);
    FIELD(11, int, opennum);
    FIELD(12, int, buffid);
    FIELD(13, int, openstage);
    FIELD(16, int, show_type);
    FIELD(17, int, nameid);
    FIELD(18, int, descid);
    FIELD(19, int, limitstage);
};
using BattleSkillConfigTable = ConfigTable<BattleSkillConfig>;

// A status effect; also the skill of the best equipment.
struct BuffConfig : Record<"BuffConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, icon);
    FIELD(4, int, priority);  // 0 stacks; anything else refreshes
    FIELD(5, int, time);      // rounds; below 0 it outlasts death
    FIELD(6, int, tick_time);
    FIELD(7, EBuffType, buff_type);
    FIELD(8, std::string, effect_res);
    FIELD(9, List<EAttID>, attribute_id);
    FIELD(10, List<int>, attribute);      // above 0: the attribute changes by the buff value
    FIELD(11, List<int>, attribute_pct);  // above 0: it changes by that percentage instead
    FIELD(12, int, target_rate);
    FIELD(13, int, value1);  // base of the buff value
    FIELD(14, int, value2);
    FIELD(15, int, value3);
    FIELD(16, int, bshow);  // above 0 shows in the buff bar; 1 also floats the name
    FIELD(17, int, ticktype);
    FIELD(18, int, nameid);
    FIELD(19, std::string, desc);
    FIELD(20, std::string, effect_tick);
    FIELD(21, int, leveladd);  // added to the buff value per level
    FIELD(22, std::string, value4);
    FIELD(23, int, bdebuff);  // 1 harmful, 2 beneficial
    FIELD(24, int, descid);
};
using BuffConfigTable = ConfigTable<BuffConfig>;

}  // namespace foothill
