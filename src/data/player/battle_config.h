// The ids of the events that the player state raises, and constants of the battle.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace foothill {

struct BattleConfig {
    static constexpr int HeroLevelUp_event = 1000;
    static constexpr int HeroRefresh_event = 1001;
    static constexpr int HeroRefreshSkill_event = 1002;
    static constexpr int GoldChange_event = 1100;  // gold, diamonds or bones
    static constexpr int TiliChange_event = 1101;  // with the amount
    static constexpr int HPChange_event = 1102;    // with the amount
    static constexpr int AxeGoldNum_event = 1103;
    static constexpr int HeroExp_event = 1104;  // the town's experience

    static constexpr int Search_max_time = 5;
    static constexpr int Box_open_time = 5;
    static constexpr int Search_box_pct = 25;
    static constexpr int Hero_die_time = 12;
    static constexpr int Hero_die_Level_money = 80;
    static constexpr float MapProgress_M_value = 0.25f;

    static constexpr std::array SkillColor{Color::Bytes(80, 80, 80),   Color::Bytes(54, 226, 48),
                                           Color::Bytes(47, 190, 255), Color::Bytes(221, 0, 221),
                                           Color::Bytes(255, 172, 0),  Color::Bytes(255, 20, 0)};
    static constexpr std::array SkillColorStr{"[FFFFFF]", "[00FF24]", "[2FBEFF]", "[DE00DE]", "[FFAC00]", "[FF1400]"};
    static constexpr std::array SkillLevelUpUseGold{100, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    static constexpr std::array heroColor{"",       "347FFF", "B400FF", "FFA419", "FF2DDB", "B74FFF",
                                          "326EFF", "324EF3", "3DFDDE", "FF2C1C", "29FF19", "00CFFF",
                                          "FF4D3E", "FF8519", "EAE272", "88FFAD", "5DFF85", "FFED1A"};

    // The first six characters as red, green and blue; throws when they are not hexadecimal.
    static Color HexToColor(std::string_view hex);
};

}  // namespace foothill
