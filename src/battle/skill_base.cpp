/*
 * Carries a cast from start to end: it resets the per-cast state, resolves which units an effect
 * entry reaches, tells when the cast is over and settles what follows it. OnPlay has to run first,
 * because BEnd reads the flag and the timer that it clears. OnEnd then updates the combo buff,
 * which GetDamage reads on later casts. The caster is reached through a weak pointer, so it can be
 * gone in the middle of a cast.
 */
#include "battle/skill_base.h"

#include <cmath>

#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"
#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "engine/platform/clock.h"

namespace foothill {

namespace {

constexpr float kLastStandBelow = 0.3f;

}  // namespace

SkillBase::SkillBase(int id, const UnitPtr& _player, int lv)
    : SkillID(id), player(_player), skillConfig(DataManager::Instance().GetSkillConfig(id)), Level(lv) {
    castTargetType = skillConfig->cast_target_type;
}

void SkillBase::OnPlay() {
    currentDamageTimes = 0;
    currentPlayTime = 0;
    otherEffCheck = false;
    bplaysound = false;
    bPlay = true;
    bPlayEnd = false;  // else a second cast of a sequenced skill would end before it began
    JianEndTime = 0;
}

// With skill_value1 120, skill_leveladd 10 and Level 3 the result is 150.
int SkillBase::EntryPct(int index) const {
    return skillConfig->skill_value1[index] + skillConfig->skill_leveladd[index] * Level;
}

// The chosen TargetList answers only for the skill's own cast type; another type is looked up
// afresh, so two entries of one skill can reach different units.
std::vector<UnitPtr> SkillBase::GetTarget(ETargetType ttype) {
    if (ttype == castTargetType) return TargetList;
    const UnitPtr caster = Caster();
    if (!caster) return {};
    return Battlelogic::Instance().GetSkillTarget(*caster, ttype);
}

bool SkillBase::BEnd() {
    return BEnd(Clock::Delta());
}

// Adds time on each call for a projectile skill, so it must be called once per frame: with frames
// of 0.125 s it turns true on the third call, at 0.375.
bool SkillBase::BEnd(float frameTime) {
    if (damageTimes > 1) return bPlayEnd;
    if (jianModel.empty()) return true;
    JianEndTime += frameTime;
    return JianEndTime > kProjectileEndDelay;
}

bool SkillBase::bTargetCanuse(const std::vector<UnitPtr>& l) const {
    for (const UnitPtr& unit : l) {
        if (unit && !unit->BDie()) return true;
    }
    return false;
}

float SkillBase::angle_360(Vec2 from_, Vec2 to_) {
    const Vec2 d = from_ - to_;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Equal points would divide by zero below.
    if (length == 0) return 0;
    const float angle = std::acos(d.x / length) * kDegreesPerRadian;
    return d.y < 0 ? -angle : angle;
}

// With no target left (the last enemy fell during the cast), the skill only stops.
void SkillBase::OnEnd() {
    bPlay = false;
    // Lifted before the early returns, so the mask also goes when no target is left.
    if (!bnormalskill) Battlelogic::Instance().SetMapMask(false);
    const UnitPtr caster = Caster();
    if (TargetList.empty() || !TargetList.front() || !caster) return;
    const UnitPtr first = TargetList.front();
    if (first->unitType == caster->unitType) return;
    CountCombo(*caster, first);
    LastStand(caster, first);
}

// The first cast on an enemy only records it. With a buff value of 10, the third cast in a row on
// it gains 10 percent and the fourth 20.
void SkillBase::CountCombo(BUnitbase& caster, const UnitPtr& first) {
    const BuffPtr combo = caster.buffManager->GetABuffbyType(BuffType_lianji_sameenemy_adddamage);
    if (!combo) return;
    if (combo->tempUnit.lock() == first) {
        ++combo->tempNum;
    } else {
        combo->tempUnit = first;
        combo->tempNum = 0;
    }
}

// Attack 200 and a buff value of 50 heal the caster by 100 and take 100 from the enemy; GetDamage
// is bypassed, so neither defence nor crit changes it.
void SkillBase::LastStand(const UnitPtr& caster, const UnitPtr& first) {
    const BuffPtr buff = caster->buffManager->GetABuffbyType(BuffType_actionend_30hp_jiqu);
    if (!buff || caster->GetHPSliderValue() >= kLastStandBelow) return;
    const int amount =
        static_cast<int>(static_cast<float>(caster->Attack()) * static_cast<float>(buff->GetBuffValue()) * 0.01f);
    caster->IncHp(amount, caster, true, "");
    DamageResult hit;
    hit.Damage = amount;
    first->DecHp(hit, false, "");
}

}  // namespace foothill
