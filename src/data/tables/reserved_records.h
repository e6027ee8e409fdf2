// Records whose format is fixed, but whose fields no rule of the game reads.
#pragma once

#include <cstdint>
#include <map>

#include "data/tables/record.h"

namespace foothill {

// Ids 4 and 14 are not taken. The id, not the name, is what is stored, so closing the gaps would
// make Read skip old data or put it in another field.
struct MonsterConfig : Record<"MonsterConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, name);
    // Required, so a row without it makes Read throw, which ends the reading of the whole table.
    // Write stores it even when it is empty.
    REQUIRED_FIELD(3, std::string, model);
    FIELD(5, List<int>, att_value);
    FIELD(6, std::string, icon);
    FIELD(7, std::string, desc);
    FIELD(8, List<int>, skill_list);
    FIELD(9, int, type);
    FIELD(10, int, model_type);
    FIELD(11, int, model_scale);
    FIELD(12, int, role_factor);
    FIELD(13, List<int>, att_factor);
    FIELD(15, int, normal_skill_damage_num);
    FIELD(16, int, normal_special_type);
};
using MonsterConfigTable = ConfigTable<MonsterConfig>;

// The id is optional here, as in WeaponSuitConfig and LootConfig: a row stored without one is read
// without an error and keeps the 0 that the member starts with.
struct ActionConfig : Record<"ActionConfig"> {
    FIELD(1, int, id);
    FIELD(2, std::string, resfix);
    FIELD(3, int, type);
    FIELD(4, int, frame);
    FIELD(5, int, effect_frame);
    FIELD(6, std::string, otherfix);
};
using ActionConfigTable = ConfigTable<ActionConfig>;

// A trial.
struct ShiLianConfig : Record<"ShiLianConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, int, hero_num);
    FIELD(3, int, hero_level_min);
    FIELD(4, int, hero_level_max);
    FIELD(5, int, equip_num_min);
    FIELD(6, int, equip_num_max);
    FIELD(7, int, equip_level_min);
    FIELD(8, int, equip_level_max);
    FIELD(9, int, equip_star_min);
    FIELD(10, int, equip_star_max);
    FIELD(11, int, train_min);
    FIELD(12, int, train_max);
};
using ShiLianConfigTable = ConfigTable<ShiLianConfig>;

struct ConstConfig : Record<"ConstConfig"> {
    REQUIRED_FIELD(1, int, id);
    // A cell "3|5" fills values with two entries, but in the column of value ParseInt stops at the
    // bar and throws.
    FIELD(2, int, value);
    FIELD(3, List<int>, values);
};
using ConstConfigTable = ConfigTable<ConstConfig>;

struct MapConfig : Record<"MapConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, res_loc);
    FIELD(4, List<int>, monster_id);
    FIELD(5, List<int>, item1_id);
    FIELD(6, List<int>, item2_id);
    FIELD(7, int, width);
    FIELD(8, int, height);
};
using MapConfigTable = ConfigTable<MapConfig>;

struct WeaponSuitConfig : Record<"WeaponSuitConfig"> {
    FIELD(1, int, id);
    FIELD(2, int, nameid);
    FIELD(3, int, decid);
    FIELD(4, List<int>, weapon_id);
    FIELD(5, List<int>, need_num);
    FIELD(7, List<int>, up_type);
    FIELD(8, List<int>, up_value);
    FIELD(9, List<int>, up_value_pct);
};
using WeaponSuitConfigTable = ConfigTable<WeaponSuitConfig>;

// Each list is stored with its own count, and neither Read nor ImportField compares the lengths.
// Code that walks several of them by one index has to check that itself; the same holds for
// FuncConfig.
struct LimitConfig : Record<"LimitConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, List<int>, limit_id);
    FIELD(3, List<int>, target);
    FIELD(4, List<int>, op);
    FIELD(5, List<int>, param1);
    FIELD(6, List<int>, param2);
    FIELD(7, List<int>, param3);
    FIELD(8, List<int>, param4);
    // Text entries may be empty, unlike numbers: "a||b" gives three entries. A wholly empty cell
    // gives none, so a list of one empty text cannot be written in a cell.
    FIELD(9, List<std::string>, param5);
};
using LimitConfigTable = ConfigTable<LimitConfig>;

struct FuncConfig : Record<"FuncConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, List<int>, func_id);
    FIELD(3, List<int>, target);
    FIELD(4, List<int>, op);
    FIELD(5, List<int>, param1);
    FIELD(6, List<int>, param2);
    FIELD(7, List<int>, param3);
    FIELD(8, List<int>, param4);
    FIELD(9, List<std::string>, param5);
};
using FuncConfigTable = ConfigTable<FuncConfig>;

struct LootConfig : Record<"LootConfig"> {
    FIELD(1, int, id);
    FIELD(2, int, loot_type);
    FIELD(3, List<int>, rate);
    FIELD(4, List<int>, reward_type);
    FIELD(5, List<int>, value1);
    FIELD(6, List<int>, value2);
    FIELD(7, List<int>, max_value1);
    FIELD(8, List<int>, count);
    FIELD(9, List<int>, show);
};
using LootConfigTable = ConfigTable<LootConfig>;

// An achievement.
struct ChengjiuConfig : Record<"ChengjiuConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, desc);
    FIELD(3, List<int>, neednum);
    FIELD(4, int, desc_id);
    FIELD(5, std::string, name);
    FIELD(6, List<int>, diamondnum);
    // A text, as is desclid, while desc_id is a number. Read matches the type as well as the id,
    // so after a change to int it would skip the stored texts.
    FIELD(7, std::string, namelid);
    FIELD(8, std::string, desclid);
};
using ChengjiuConfigTable = ConfigTable<ChengjiuConfig>;

// The Older style keeps this record out of the reader's depth count, and ToString then lists
// absent fields too, with no space after the comma: "SkillBaseConfig(Id: 0,NameMessageId: 0,...".
struct SkillBaseConfig : Record<"SkillBaseConfig", RecordStyle::Older> {
    FIELD(10, int, id);
    FIELD(20, int, nameMessageId);
    FIELD(30, int, heroId);
    FIELD(50, int, descMessageId);
    FIELD(60, std::string, skillIcon);
    FIELD(70, std::string, animation);
    FIELD(80, std::int8_t, priority);
    FIELD(90, std::int8_t, skillType);
    FIELD(91, std::int8_t, useType);
    FIELD(100, int, atkRange);
    FIELD(110, std::int8_t, skillFlag);
    FIELD(120, std::int8_t, castType);
    FIELD(170, std::int8_t, effectType);
    FIELD(180, bool, moveCancel);
    FIELD(190, bool, vertigoCancel);
    FIELD(200, bool, silentCancel);
    FIELD(210, bool, sheepCancel);
    // Id 220 is close to kFieldIdLimit, which also sizes the presence bits; an id of 224 or more
    // does not compile.
    FIELD(220, std::int8_t, attackAim);
};

// The one table whose rows are in a map. Nothing ties a key to its row's id.
struct SkillBaseConfigTable : Record<"SkillBaseConfigTable", RecordStyle::Older> {
    using Map = std::map<int, SkillBaseConfig>;
    // The alias Map is needed because the comma in std::map<int, SkillBaseConfig> would split the
    // macro's arguments. The field is not required, so input without it leaves the map as it was,
    // where a ConfigTable without Data throws.
    FIELD(1, Map, skillBaseConfigMap);
};

}  // namespace foothill
