/*
 * Builds a battle unit from its hero row and handles its death, per-frame step and revival. The AI
 * runs once the display code has set ModelTrans.
 */
#include "battle/battle_unit.h"

#include "battle/battlelogic.h"
#include "data/data_manager.h"
#include "data/tables/hero_records.h"
#include "engine/scene/node.h"

namespace foothill {

namespace {

const char* const kReviveEffect = "HealOne_effectpkg";

}  // namespace

std::shared_ptr<BattleUnit> BattleUnit::Make(int id, int index, int uid, EUnitType type) {
    return std::make_shared<BattleUnit>(id, index, uid, type);
}

BattleUnit::BattleUnit(int id, int index, int uid, EUnitType type) {
    ID = id;
    UID = uid;
    Index = index;
    unitType = type;
    // The row is read without a check, so the id must exist in the hero table.
    heroConfig = DataManager::Instance().GetHeroData(id);
    modelstr = heroConfig->model;
    models = heroConfig->modelbase;
    bBattleUnit = true;
    Profession = static_cast<int>(heroConfig->profession);
}

void BattleUnit::OnDie() {
    BUnitbase::OnDie();
    buffManager->RemoveCDBuff();
    if (!buffManager->BHaveBuffType(BuffType_die_addOtherHeroHP)) return;
    // A copy, so the loop holds even if healing changes UnitList. Each unit still alive is healed
    // by its own full HP.
    const std::vector<UnitPtr> everyone = Battlelogic::Instance().UnitList;
    for (const UnitPtr& unit : everyone) {
        if (!unit->BDie()) unit->IncHp(unit->MaxHp(), unit, true, "");
    }
}

void BattleUnit::Update() {
    if (ModelTrans) UpdateAI();
}

void BattleUnit::ReviveHero(float pct) {
    // Starts from 1 HP and then heals: with 200 MaxHp and pct 0.5, the heal is 100.
    SetHP(1);
    IncHp(static_cast<int>(static_cast<float>(MaxHp()) * pct), Self(), true, kReviveEffect);
    if (BarTrans) BarTrans->Show();
    if (ModelTrans) ModelTrans->Show();
    IncMP(static_cast<int>(static_cast<float>(MaxHp()) * 0.5f), Self());
}

}  // namespace foothill
