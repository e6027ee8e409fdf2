// The hit rule: bonuses from the caster's buffs, crit chance, defence, dodge and the extras.
#include <algorithm>

#include "battle/b_unitbase.h"
#include "battle/battlelogic.h"
#include "battle/skill_base.h"
#include "core/battle_funcion.h"
#include "data/tables/battle_records.h"

namespace foothill {

namespace {

// The summed percentage never drops below this, so a hit keeps at least half of its share of
// attack before crit and dodge.
constexpr int kLowestBonus = -50;
// Percent taken off the bonus for each one that GetZYNum reports: a result of 3 costs 6.
constexpr int kBeneficialPenalty = 2;

// P is the striking unit and T the one struck. Both are references into the GetDamage call that
// fills the context, so a rule must not keep it.
struct HitContext {
    BUnitbase& P;
    BUnitbase& T;
    const SkillBase& skill;
    int a = 0;  // damage bonus, percent
    int c = 0;  // crit chance
};

bool Has(const BUnitbase& unit, EBuffType kind) {
    return unit.buffManager->BHaveBuffType(kind);
}

// One rule of the bonus: applies only when the caster has a buff of its kind.
struct BonusRule {
    EBuffType kind;
    // The rules capture nothing, so plain function pointers suffice, and they affect the hit only
    // through the context.
    void (*apply)(HitContext& hit, const BuffPtr& first);
};

const Battlelogic& Battle() {
    return Battlelogic::Instance();
}

const BonusRule kDamageBonuses[] = {
    {BuffType_beici,
     [](HitContext& hit, const BuffPtr& first) {
         // Assigns where the other rules add, so this rule has to stay first in the table or it
         // would wipe the bonuses before it.
         if (Battle().BLastRow(hit.T)) hit.a = first->GetBuffValue();
     }},
    {BuffType_buff_adddamage,
     [](HitContext& hit, const BuffPtr&) {
         // Walks all buffs of the kind, because each names in value2 the state it needs on the
         // target.
         for (const BuffPtr& buff : hit.P.buffManager->GetBuffbyType(BuffType_buff_adddamage)) {
             if (Has(hit.T, static_cast<EBuffType>(buff->buffConfig->value2))) hit.a += buff->GetBuffValue();
         }
     }},
    {BuffType_lang_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         // Adds the value once per matching unit on the caster's side: two of them with a value of
         // 10 give 20.
         for (const UnitPtr& unit : Battle().UnitList) {
             if (unit->unitType == hit.P.unitType && unit->ID == first->buffConfig->value2)
                 hit.a += first->GetBuffValue();
         }
     }},
    {BuffType_targethpmore_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         // Strictly above half; a target at exactly 50 percent gives nothing, here and in the two
         // crit-table rules that test its HP.
         if (hit.T.GetHPSliderValue() > 0.5f) hit.a += first->GetBuffValue();
     }},
    {BuffType_selfhpless50_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         if (hit.P.GetHPSliderValue() < 0.5f) hit.a += first->GetBuffValue();
     }},
    {BuffType_lianji_sameenemy_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         if (first->tempUnit.lock().get() == &hit.T) hit.a += first->GetBuffValue() * first->tempNum;
     }},
    {BuffType_pugongshanghaiadd,
     [](HitContext& hit, const BuffPtr& first) {
         // Tests bnormal from the table row, whereas the crit rule for normal skills tests the
         // member bnormalskill. The two are separate values.
         if (hit.skill.skillConfig->bnormal == 1) hit.a += first->GetBuffValue() * Battle().GetFriendNum(hit.P);
     }},
    {BuffType_qianggong,
     [](HitContext& hit, const BuffPtr& first) {
         // Needs at least three enemies.
         if (Battle().GetEnemyNum(hit.P) > 2) hit.a += first->GetBuffValue();
     }},
    {BuffType_hpmor_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         if (hit.P.HP() < hit.T.HP()) hit.a += first->GetBuffValue();
     }},
};

// Read after the damage bonus; some of these add to the bonus as well.
const BonusRule kCritBonuses[] = {
    {BuffType_crit_qitazhiye,
     [](HitContext& hit, const BuffPtr& first) {
         if (hit.P.Profession != hit.T.Profession) hit.c += first->GetBuffValue();
     }},
    {BuffType_attackmore_adddamage,
     [](HitContext& hit, const BuffPtr&) {
         for (const BuffPtr& buff : hit.P.buffManager->GetBuffbyType(BuffType_attackmore_adddamage)) {
             // The comparison is the same for each buff in the loop, so either all of them count
             // or none.
             if (hit.T.Attack() < hit.P.Attack()) hit.a += buff->GetBuffValue();
         }
     }},
    {BuffType_enemy_numoushu_addcrit,
     [](HitContext& hit, const BuffPtr& first) {
         // A count of zero is even too.
         if (Battle().GetEnemyNum(hit.P) % 2 == 0) hit.c += first->GetBuffValue();
     }},
    {BuffType_target_less50hp_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         if (hit.T.GetHPSliderValue() < 0.5f) hit.a += first->GetBuffValue();
     }},
    {BuffType_target_more50hp_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         if (hit.T.GetHPSliderValue() > 0.5f) hit.a += first->GetBuffValue();
     }},
    {BuffType_targetcall_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         if (hit.T.BCallUnit) hit.a += first->GetBuffValue();
     }},
    {BuffType_friendnum_adddamage,
     [](HitContext& hit, const BuffPtr& first) {
         const int n = static_cast<int>(hit.P.buffManager->GetBuffbyType(BuffType_friendnum_adddamage).size());
         // Values every buff of the kind like the first one: two buffs, a first value of 5 and
         // three friends give 2 * 5 * 3 = 30.
         hit.a += n * first->GetBuffValue() * Battle().GetFriendNum(hit.P);
     }},
    {BuffType_enemynum_addcrit,
     [](HitContext& hit, const BuffPtr& first) { hit.c += first->GetBuffValue() * Battle().GetEnemyNum(hit.P); }},
    {BuffType_normal_addCritpct,
     [](HitContext& hit, const BuffPtr& first) {
         if (!hit.skill.bnormalskill) return;
         const int n = static_cast<int>(hit.P.buffManager->GetBuffbyType(BuffType_normal_addCritpct).size());
         hit.c += n * first->GetBuffValue();
     }},
};

// Calls a rule at most once per kind, with one buff of that kind. Rules that stack over several
// buffs fetch the full list themselves.
template <std::size_t N>
void ApplyRules(HitContext& hit, const BonusRule (&rules)[N]) {
    for (const BonusRule& rule : rules) {
        if (const BuffPtr first = hit.P.buffManager->GetABuffbyType(rule.kind)) rule.apply(hit, first);
    }
}

}  // namespace

// Needs a living Caster() pointer and a target, as both are dereferenced at once; SkillEffect
// checks the caster before it runs a rule. The steps are ordered: percent bonuses, defence, floor,
// base damage, crit, dodge, then the flat extras.
DamageResult SkillBase::GetDamage(const UnitPtr& target, int attackpct, bool bdefence) {
    const UnitPtr caster = Caster();
    BUnitbase& P = *caster;
    BUnitbase& T = *target;
    const bool noDef = Has(P, BuffType_wushifangyu);
    HitContext hit{P, T, *this};
    ApplyRules(hit, kDamageBonuses);
    // Stays after the first table, whose opening rule overwrites the bonus.
    if (Has(T, BuffType_zengyi_decdamage)) hit.a -= kBeneficialPenalty * T.buffManager->GetZYNum();
    // Set before the crit rules, which add to it.
    hit.c = P.GetAtt(EAID_Crit);
    ApplyRules(hit, kCritBonuses);

    int o = hit.a + P.GetAtt(EAID_DamageAdd_pct) - T.GetAtt(EAID_DamageDec_pct);
    if (bdefence && !noDef) {
        const int renxing = T.GetAtt(EAID_Renxing);
        // Toughness above the crit chance also reduces damage, by half the gap: 50 against 20
        // takes 15 off the percentage. Defence is then subtracted as plain percent points.
        if (renxing > hit.c) o -= (renxing - hit.c) / 2;
        o -= T.GetAtt(EAID_Defence);
    }
    o = std::max(o, kLowestBonus);
    // Accuracy beyond the target's evasion becomes extra damage; a shortfall counts as 0 and is
    // dealt with by the dodge roll.
    const int h = std::max(P.GetAtt(EAID_Hit) - T.GetAtt(EAID_Miss), 0);
    // With o 20, h 10, attackpct 150 and Attack 200 this is 1.3 * 300 + 0.5 = 390.5. The added
    // half turns the later cut to a whole number into rounding.
    float w = static_cast<float>(o + h + 100) * 0.01f *
                  (static_cast<float>(attackpct) * 0.01f * static_cast<float>(P.Attack())) +
              0.5f;

    DamageResult result;
    const int critRoom = hit.c - T.GetAtt(EAID_Renxing);
    // The first test also spares the roll when there is no room for a crit.
    if (critRoom >= 1 && critRoom >= BattleFuncion::GetRandomPCT()) {
        result.Type = EDamageType::Crit;
        // A CritDamage of 50 turns 390.5 into 585.75, cut to 585.
        w = static_cast<float>(static_cast<int>(w * (1 + static_cast<float>(P.GetAtt(EAID_CritDamage)) * 0.01f)));
    }
    const int dodgeRoom = T.Miss() - P.GetAtt(EAID_Hit);
    if (dodgeRoom >= 1 && dodgeRoom >= BattleFuncion::GetRandomPCT()) {
        // A dodge halves the hit instead of cancelling it, after a crit too: 585 becomes 292.5 and
        // ends as 292.
        w = w * 0.5f;
        result.Type = result.Type == EDamageType::Crit ? EDamageType::CritMiss : EDamageType::Miss;
    }
    // Kept apart from w, so crit, dodge and the percentages do not scale it.
    int extra = Has(P, BuffType_jinbidec_add) ? T.StealedGold / 2 : 0;
    // An attribute of 5 on a caster with 1000 HP adds 50.
    if (P.GetAtt(EAID_addHPdamage) >= 1)
        extra += static_cast<int>(static_cast<float>(P.HP()) * static_cast<float>(P.GetAtt(EAID_addHPdamage)) * 0.01f);
    // The floor of 1 applies to w alone, before the extras are added.
    result.Damage = extra + static_cast<int>(std::max(w, 1.0f));
    result.AttackUnit = caster;
    // Throws std::bad_weak_ptr unless a shared_ptr owns the skill.
    result.skill = shared_from_this();
    return result;
}

}  // namespace foothill
