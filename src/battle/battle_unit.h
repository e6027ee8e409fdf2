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

    // The display: asks for the model, then builds the unit's node, bars, floating texts and timeline marker.
    void LoadAndInstance();
    void Instance();
    void TagInit();
    void baseInstance();
    void CreateHudTextComponent();

    static constexpr float kBossShift = 15;
    static constexpr Vec2 kShootFromHit{15, 5};
    static constexpr Vec2 kTextAt{0, 10};
    static constexpr Vec2 kBossTextAt{0, 35};
    static constexpr int kBossFont = 35;
    static constexpr int kBossCritFont = 40;
    static constexpr int kModelLift = 1;

    std::string models = "m_1_modelpkg";
};

}  // namespace foothill
