// The small records shared by the battle rules: one hit, the kinds of hit and the two sides.
#pragma once

#include <memory>

#include "data/battle_enums.h"

namespace foothill {

class BUnitbase;
class SkillBase;
class Buff;

using UnitPtr = std::shared_ptr<BUnitbase>;
using UnitWeak = std::weak_ptr<BUnitbase>;
using SkillPtr = std::shared_ptr<SkillBase>;
using BuffPtr = std::shared_ptr<Buff>;

enum class EDamageType {
    Normal = 0,
    Miss = 1,
    Crit = 2,
    Mianyi = 3,  // immune
    Buff = 4,    // over time, or dealt by a buff
    CritMiss = 5,
};

enum class EUnitType {
    Hero = 0,
    Monster = 1,
    Max = 2,
};

// One hit, passed by copy.
struct DamageResult {
    EDamageType Type = EDamageType::Normal;
    int Damage = 0;
    UnitPtr AttackUnit;  // none for reflected, counter and over-time damage
    SkillPtr skill;
    EBuffType buffType = BuffType_Null;

    bool BMiss() const { return Type == EDamageType::Miss || Type == EDamageType::CritMiss; }
    bool BCrit() const { return Type == EDamageType::Crit || Type == EDamageType::CritMiss; }
};

}  // namespace foothill
