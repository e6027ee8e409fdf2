// The kinds of things that can be placed in the town or in a house.
#pragma once

namespace foothill {

enum class EBuildType {
    EBuildType_farm = 1,    // field
    EBuildType_zhalan = 2,  // fence
    EBuildType_house = 3,
    EBuildType_shu = 4,        // tree
    EBuildType_dongwu = 5,     // animal
    EBuildType_men = 6,        // gate
    EBuildType_jingling = 7,   // elf or drone
    EBuildType_baoxiang = 8,   // storage chest
    EBuildType_fengxiang = 9,  // hive
    EBuildType_flower = 10,
    EBuildType_daocaoren = 11,  // scarecrow
    EBuildType_sashuiqi = 12,   // sprinkler
    EBuildType_kd = 13,         // mine entrance
    EBuildType_duanzaolu = 14,  // forge
    EBuildType_shenxiang = 15,  // shrine
    EBuildType_chongwu = 16,    // pet house
    EBuildType_boat = 17,
    EBuildType_buyuxianjing = 18,  // fish trap
    EBuildType_qiao = 19,          // bridge
    EBuildType_qiumen = 20,        // goal
    EBuildType_path = 21,
    EBuildType_mushroom = 22,
    EBuildType_huafei_jiasuqi = 23,  // growth booster
    EBuildType_ludeng = 24,          // street lamp
    EBuildType_funHouse = 25,        // shop or inn
    EBuildType_chuansong = 26,       // portal
    EBuildType_zhuangshi = 27,       // decoration
    EBuildType_jiaju = 50,           // furniture
    EBuildType_ditan = 51,           // carpet
    EBuildType_cunchuxiang = 52,     // storage box of a house
    EBuildType_yugang = 53,          // fish tank
    EBuildType_diban = 54,           // floor
    EBuildType_chuansongshi = 55,    // portal stone
    EBuildType_noad = 56,
    EBuildType_workstation = 57,
    EBuildType_jinglingdan = 58,  // elf egg
    EBuildType_shizhong = 59,     // clock
    EBuildType_diamond = 60,
    EBuildType_wuqixiang = 61,  // weapon box
};
using enum EBuildType;

}  // namespace foothill
