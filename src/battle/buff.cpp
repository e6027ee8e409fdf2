/*
 * Implements the life of one buff: it starts, ticks with the rounds, and ends exactly once. Make
 * runs the start logic, which changes an attribute and loads the effect; UpdateRound counts down
 * and ticks; RemoveBuffLogic deals end hits, leaves the carrier's manager and takes the attribute
 * change back. Carrier and giver are held weakly, so the steps that use them lock them first and
 * cope with their absence.
 */
#include <algorithm>

#include "battle/b_unitbase.h"
#include "battle/buff_manager.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"

namespace foothill {

namespace {

// Compared with a strict less-than, so a carrier at exactly this value is spared.
constexpr float kExecuteBelow = 0.1f;

// Kinds that deal damage every round.
bool BOverTime(EBuffType kind) {
    return kind == BuffType_ranshao || kind == BuffType_zhongdu;
}

void BuffHit(BUnitbase& target, int damage, EBuffType kind) {
    DamageResult hit;
    hit.Type = EDamageType::Buff;
    hit.Damage = damage;
    hit.buffType = kind;
    target.DecHp(hit, false, "");
}

}  // namespace

// The row is read at once, so the id must exist in the table; BuffManager checks that before it
// makes a buff.
BuffBase::BuffBase(int id) : BuffID(id), buffConfig(DataManager::Instance().GetBuffData(id)) {
    BuffType = buffConfig->buff_type;
    // Any negative time becomes -1, the one value BPermanent looks for. A time of 0 stays 0:
    // UpdateRound never counts it down, yet it is not permanent.
    BuffLayer = buffConfig->time < 0 ? -1 : buffConfig->time;
}

int BuffBase::GetBuffValue() const {
    return buffConfig->value1 + buffConfig->leveladd * Level;
}

// A buff of 3 rounds goes 3, 2, 1 and ends in its third call, still ticking there, so it ticks
// three times. The caller must hold a reference, because ending drops the manager's own.
void BuffBase::UpdateRound() {
    if (BuffLayer > 0) {
        const int before = currentBuffLayer;
        --currentBuffLayer;
        if (before <= 1) RemoveBuffLogic();
    }
    TickBuffLogic();
}

Buff::Buff(const UnitPtr& unit, int id, int lv) : BuffBase(id) {
    Level = lv;
    currentBuffLayer = BuffLayer;
    carrier = unit;
}

BuffPtr Buff::Make(const UnitPtr& unit, int id, int lv) {
    BuffPtr buff = std::make_shared<Buff>(unit, id, lv);
    buff->addBuffLogic();
    return buff;
}

// The base is the giver's attack, or the carrier's own once the giver is gone. Integer division
// cuts the result: attack 50 deals 25, or 12 if the carrier has BuffType_jianyixiaoguo50; the
// doubling for BuffType_zhongdu makes that 50 or 25. The least hit is 1.
void Buff::TickBuffLogic() {
    const UnitPtr unit = carrier.lock();
    if (!unit || !BOverTime(BuffType)) return;
    const UnitPtr giver = addunit.lock();
    int a = giver ? giver->Attack() : unit->Attack();
    if (BuffType == BuffType_zhongdu && giver && giver->buffManager->BHaveBuffType(BuffType_zhongdu_up1))
        a = 2 * giver->Attack();
    a = unit->buffManager->BHaveBuffType(BuffType_jianyixiaoguo50) ? a / 4 : a / 2;
    BuffHit(*unit, std::max(a, 1), BuffType);
}

// Runs inside Make, before the manager has set addunit or listed the buff, so it must not depend
// on either.
void Buff::addBuffLogic() {
    const UnitPtr unit = carrier.lock();
    if (!unit) return;
    changeAttribute(1);
    if (BuffType == BuffType_bianyang) unit->ChangeBianYang();
    ShowEffect();
}

void Buff::RemoveBuffLogic() {
    if (ended_) return;
    // Set before any other step, so a nested call made during the end hits returns at once.
    ended_ = true;
    const BuffPtr self = shared_from_this();  // the end hits may end this buff's carrier
    if (buffeffect) buffeffect->Destroy();
    buffeffect = nullptr;
    const UnitPtr unit = carrier.lock();
    const UnitPtr giver = addunit.lock();
    // The end hits come while the buff is still listed and its attribute change still applies.
    if (unit && giver) EndHits(unit, giver);
    if (BuffType == BuffType_bianyang && unit) unit->BianYangBack();
    if (!unit) return;
    // This may drop the last outside reference; self keeps the object alive for the attribute step
    // below.
    unit->buffManager->RemoveBuff(self);
    changeAttribute(-1);
}

void Buff::EndHits(const UnitPtr& unit, const UnitPtr& giver) {
    if (BuffType == BuffType_zuzhou && giver->buffManager->BHaveBuffType(BuffType_big_zuzou) &&
        unit->GetHPSliderValue() < kExecuteBelow)
        BuffHit(*unit, unit->HP() + 1, BuffType_Null);
    if (BuffType == BuffType_bingdong) {
        if (const BuffPtr frost = giver->buffManager->GetABuffbyType(BuffType_bingdong_re_damage)) {
            // A percentage of the giver's attack, taken from the giver's own buff: value1 25,
            // leveladd 4 and level 2 give 33, and with attack 150 the hit is 49.5, cut to 49.
            const int value = frost->buffConfig->value1 + frost->buffConfig->leveladd * frost->Level;
            BuffHit(*unit, static_cast<int>(static_cast<float>(giver->Attack()) * static_cast<float>(value) * 0.01f),
                    BuffType_Null);
        }
    }
}

// Called with 1 at the start and -1 at the end. The amount is worked out anew each time, so the
// two cancel only while Level and the base attribute stay the same.
void Buff::changeAttribute(int plusMinus) {
    const BuffConfig& row = *buffConfig;
    if (row.attribute_id.empty() || static_cast<int>(row.attribute_id[0]) <= 0) return;
    const UnitPtr unit = carrier.lock();
    if (!unit) return;
    const int slot = static_cast<int>(row.attribute_id[0]);
    const int value = row.value1 + Level * row.leveladd;
    int amount = 0;
    // The attribute columns only choose the mode, and the flat one wins if both are positive. The
    // size comes from value: 33 adds 33 points, or 26 as a percentage of a base of 80.
    if (!row.attribute.empty() && row.attribute[0] > 0) {
        amount = value;
    } else if (!row.attribute_pct.empty() && row.attribute_pct[0] > 0) {
        amount = static_cast<int>(static_cast<float>(unit->GetBaseAtt(slot)) * static_cast<float>(value) * 0.01f);
    } else {
        return;
    }
    unit->ChangAtt(slot, plusMinus * amount);
}

// An effect that arrives after the buff ended, or after its carrier's display went, shows nothing.
void Buff::ShowEffect() {
    const std::string& effect = buffConfig->effect_res;
    if (effect.empty()) return;
    ResourceManager::Instance().CreateResource(
        effect, AssetLoadFinish::Fresh([weak = weak_from_this(), effect](int, const std::any&) {
            const BuffPtr buff = weak.lock();
            if (!buff || buff->BEnded()) return;
            const UnitPtr unit = buff->carrier.lock();
            const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(effect);
            if (!unit || !unit->ModelTrans || !asset) return;
            Node& shown = asset->Instantiate(unit->ModelTrans);
            shown.SetPosition(Vec2(0));
            shown.SetScale(1);
            // Kept so that RemoveBuffLogic can destroy the node.
            buff->buffeffect = shown;
        }));
}

}  // namespace foothill
