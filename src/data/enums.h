// The small enumerations of the tables and the player state.
#pragma once

#include <type_traits>

namespace foothill {

// The number that tables and files hold for a member.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum member) {
    return static_cast<int>(member);
}

// The map that the player is on.
enum class EGameLogicType {
    farm = 0,  // the town
    mine = 1,
    house = 2,
    battlemap = 3,  // exploration
};

// The attributes of battle units, equipment, skills and buffs.
enum class EAttID {
    EAID_Null = 0,
    EAID_MaxHP = 1,
    EAID_MaxMP = 2,
    EAID_Attack = 3,
    EAID_Miss = 4,  // dodge
    EAID_Crit = 5,
    EAID_CritDamage = 6,
    EAID_Hit = 7,
    EAID_Renxing = 8,  // toughness
    EAID_Speed = 9,
    EAID_DamageAdd_num = 10,
    EAID_DamageAdd_pct = 11,
    EAID_DamageDec_num = 12,
    EAID_DamageDec_pct = 13,
    EAID_HealADD_pct = 14,
    EAID_xixue = 15,  // life steal
    EAID_exp = 16,
    EAID_AddHp_pct = 17,
    EAID_AddAttack_pct = 18,
    EAID_AddHp_num = 18,  // shares its value with the one above
    EAID_Defence = 19,
    EAID_AddAttack_num = 20,
    EAID_fantan = 21,  // reflection
    EAID_kill_addselfHP = 22,
    EAID_normalskill_2damage = 23,
    EAID_addHPdamage = 24,
    EAID_max = 25,
};
using enum EAttID;

enum class EProfession {
    EProfession_fashi = 1,         // mage
    EProfession_zhanshi = 2,       // warrior
    EProfession_cike = 3,          // assassin
    EProfession_gongjianshou = 4,  // archer
};
using enum EProfession;

// A hero's ailment.
enum class EHeroState {
    EHeroState_normal = 0,
    EHeroState_qingshang = 1,   // light wound
    EHeroState_liuxue = 2,      // bleeding
    EHeroState_zhongdu = 3,     // poisoned
    EHeroState_guzhe = 4,       // fracture
    EHeroState_neishang = 5,    // internal injury
    EHeroState_zhongshang = 6,  // severe wound
};
using enum EHeroState;

// The item categories that rules depend on. Rows use other numbers too, and the bag is sorted by them.
enum class EItemType {
    Seed = 3,
    Fish = 4,
    Material = 5,
    Egg = 9,
    LargeIcon = 10,
    Equipment = 20,  // never stacks, and has a roll
};

// What a good does for the hero who buys it.
enum class EGoodType {
    Gear = 1,
    Food = 2,    // restores stamina
    Rest = 3,    // paid for, but changes nothing
    Potion = 4,  // restores HP
    Cure = 5,
};

// What a quest asks for.
enum class ETaskType {
    Free = 0,  // done as soon as it is given
    Build = 1,
    TownLevel = 2,
    Field = 3,
    Elf = 4,
};

}  // namespace foothill
