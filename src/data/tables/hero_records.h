// Records of the heroes and their expeditions.
#pragma once

#include "data/enums.h"
#include "data/tables/record.h"

namespace foothill {

// The template of a hero, a pet or a monster.
struct HeroConfig : Record<"HeroConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, model);       // prefix of its frames
    FIELD(3, std::string, modelbase);   // model asset
    FIELD(4, EProfession, profession);  // the likelier profession
    FIELD(5, int, race);                // index into Language::zhongzuInfo
    FIELD(6, int, openlevel);
    FIELD(7, int, handtype);  // base number of its hand sprites
    FIELD(8, EProfession, profession2);
    FIELD(9, int, sex);  // matched against NameConfig::name2_sex
    FIELD(10, int, ani_baseid);
    FIELD(11, int, minilevel);
};
using HeroConfigTable = ConfigTable<HeroConfig>;

// Parts of heroes' names.
struct NameConfig : Record<"NameConfig"> {
    FIELD(1, int, id);
    FIELD(2, std::string, name1_en);
    FIELD(3, std::string, name2_en);
    FIELD(4, std::string, name1_zh);  // first name, shown in every language
    FIELD(5, std::string, name2_zh);  // second name, shown in every language
    FIELD(6, std::string, name1_hk);
    FIELD(7, std::string, name2_hk);
    FIELD(8, int, name2_sex);
};
using NameConfigTable = ConfigTable<NameConfig>;

// Where a hero's hands are.
struct WeaponActionConfig : Record<"WeaponActionConfig"> {
    REQUIRED_FIELD(1, int, id);  // a kind of hand gear, or an animation base
    FIELD(4, int, offx);         // rest position of the hand
    FIELD(5, int, offy);
    FIELD(6, List<int>, run_offx);  // per frame: steps in the asset, positions once loaded
    FIELD(7, List<int>, run_offy);
    FIELD(8, List<int>, idle_offx);
    FIELD(9, List<int>, idle_offy);
};
using WeaponActionConfigTable = ConfigTable<WeaponActionConfig>;

// The stage of an expedition.
struct SceneConfig : Record<"SceneConfig"> {
    FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, int, type);
    FIELD(4, int, level);  // difficulty
    FIELD(5, int, box);    // 1 shows a treasure box
    FIELD(6, int, teamnum);
    FIELD(7, int, minigold);   // the least bounty that heroes accept
    FIELD(8, int, usetime);    // seconds on the wall clock
    FIELD(9, int, minilevel);  // heroes below it do not come back
};
using SceneConfigTable = ConfigTable<SceneConfig>;

}  // namespace foothill
