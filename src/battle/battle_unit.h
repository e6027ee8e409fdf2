// The one concrete battle unit: a fighter built from a hero row, with its death and revival.
#pragma once

#include <string>

#include "battle/b_unitbase.h"

namespace foothill {

class BattleUnit : public BUnitbase {
public:
    // Units are shared from birth: their skills and buffs point back at them.
    static std::shared_ptr<BattleUnit> Make(int id, int index, int uid, EUnitType type);
    BattleUnit(int id, int index, int uid, EUnitType type);

    void OnDie() override;
    void Update() override;
    void ReviveHero(float pct) override;

    std::string models = "m_1_modelpkg";
};

}  // namespace foothill
