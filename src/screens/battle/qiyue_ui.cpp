#include "screens/battle/qiyue_ui.h"

#include <vector>

#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"

namespace foothill {

void QiyueUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("B/info/Sprite2/Button", &QiyueUI::Close);
    OnClick("info/Button", &QiyueUI::qiYue);
}

// Friend and foe alike pay; a hit may call on shields and reactions, which change the list, so a copy is walked.
void QiyueUI::qiYue() {
    const std::vector<UnitPtr> units = Battlelogic::Instance().UnitList;
    for (const UnitPtr& unit : units) {
        if (unit->BDie()) continue;
        int d = static_cast<int>(static_cast<float>(unit->MaxHp()) * kHpCost);
        if (unit->HP() <= d) d = unit->HP() - 1;
        DamageResult hit;
        hit.Type = EDamageType::Normal;
        hit.Damage = d;
        unit->DecHp(hit, true, "");
        unit->ChangAtt(EAID_Attack, kAttackGain);
    }
}

void MonsterTipUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &MonsterTipUI::Close);
}

void MonsterTipUI::Close() {
    CloseUI();
}

}  // namespace foothill
